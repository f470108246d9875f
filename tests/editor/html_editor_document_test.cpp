#include "EditorFixture.h"

namespace editor::test {
namespace {

const QString MinimalDocument = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
    "<HTML><HEAD><TITLE></TITLE>\r\n"
    "<META content=\"Microsoft DHTML Editing Control\" name=GENERATOR></HEAD>\r\n"
    "<BODY></BODY></HTML>");

using DocumentTest = EditorFixture;

TEST_F(DocumentTest, EmptyTextGivesTheMinimalDocument)
{
    editor->setDocumentHtml(QStringLiteral("<P>something</P>"));
    editor->setDocumentHtml(QString());
    EXPECT_EQ(editor->documentHtml(), MinimalDocument);
}

TEST_F(DocumentTest, ReadsUpperCaseTagsWithCrLfAndABareBodyTag)
{
    editor->setDocumentHtml(QStringLiteral("<html><head><title>t</title><style>p { color: red }</style></head>"
                                           "<body bgcolor=red onload=\"x()\"><p class=x>one</p>\n<div>two<br>three</div></body></html>"));
    const QString html = editor->documentHtml();
    EXPECT_EQ(html,
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
              "<HTML><HEAD><TITLE></TITLE>\r\n"
              "<META content=\"Microsoft DHTML Editing Control\" name=GENERATOR>\r\n"
              "<STYLE>p { color: red }</STYLE></HEAD>\r\n"
              "<BODY>\r\n<P class=x>one</P>\r\n<DIV>two<BR>three</DIV></BODY></HTML>");
}

}  // namespace
}  // namespace editor::test
