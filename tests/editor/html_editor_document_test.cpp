#include "EditorFixture.h"
#include "editor/HtmlEditorScriptCall.h"

#include <QImage>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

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
    EXPECT_EQ(editor->documentHtml().value(), MinimalDocument);
}

TEST_F(DocumentTest, ReadsUpperCaseTagsWithCrLfAndABareBodyTag)
{
    editor->setDocumentHtml(QStringLiteral("<html><head><title>t</title><style>p { color: red }</style></head>"
                                           "<body bgcolor=red onload=\"x()\"><p class=x>one</p>\n<div>two<br>three</div></body></html>"));
    const QString html = editor->documentHtml().value();
    EXPECT_EQ(html,
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
              "<HTML><HEAD><TITLE></TITLE>\r\n"
              "<META content=\"Microsoft DHTML Editing Control\" name=GENERATOR>\r\n"
              "<STYLE>p { color: red }</STYLE></HEAD>\r\n"
              "<BODY>\r\n<P class=x>one</P>\r\n<DIV>two<BR>three</DIV></BODY></HTML>");
}

// Documents the diary meets: the editor's own output, an imported page, the
// table template, a Flash tag put in after "<BODY>" by hand, odd corners.
const char* const RoundTripDocuments[] = {
    "<P align=center><FONT face=\"宋体\" size=4 color=#ff0000>红色<B>粗体</B></FONT> "
    "<A href=\"http://example.com/a?b=1&amp;c=2\">链接</A></P>"
    "<TABLE border=1 cellPadding=0 cellSpacing=0><TBODY><TR><TD vAlign=top width=189><P>&nbsp;</P></TD>"
    "<TD colspan=2><SPAN style=\"background-color: rgb(255, 0, 0);\">背景</SPAN></TD></TR></TBODY></TABLE>"
    "<IMG src=\"file:///tmp/图片.png\" alt=\"\"><!-- a comment -->\n<UL><LI>one<LI>two</UL>",
    "<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\">\r\n  <tr>\r\n    <td width=\"189\" valign=\"top\">"
    "<p>&nbsp;</p></td>\r\n  </tr>\r\n</table>",
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML><HEAD><TITLE></TITLE>\r\n"
    "<META content=\"Microsoft DHTML Editing Control\" name=GENERATOR></HEAD>\r\n<BODY>"
    "<embed src=\"C:\\diary\\花.swf\"; width=\"300\" height=\"200\" quality=\"high\" wmode=\"transparent\" "
    "align=\"right\" style=\"position: absolute; left:0; top:0\">\r\n<P>text</P></BODY></HTML>",
    "<html><head><style>p { margin: 0 }</style><script>var x = '<p>';</script></head>"
    "<body><pre>\n\nindented\n  lines</pre><textarea>\nkept</textarea><p>a &lt;tag&gt; &amp; \"quotes\"</p>"
    "<div><p>nested<br>break</p></div>text after<font size=+1>x</font></body></html>",
    // Elements whose content the parser reads as text, or that the writer
    // treats apart: none may grow or lose its content on each modify.
    "<p>before</p><plaintext>a <b>not bold</b> &amp; </plaintext> stays text",
    "<PLAINTEXT>\r\n\r\nfirst lines kept",
    "<xmp>a <b>x</b> &amp; \r\n y</xmp><listing>\n\nlisting <b>bold</b></listing>",
    "<textarea>\n\n&lt;/textarea&gt; a &amp; b</textarea><title>body &amp; title</title><p>x</p>",
    "<style>p::before { content: '</p>' }</style><script>if (a < b && c > d) x = '<!--<script></script>';</script>",
    "<noscript><p>no script</p></noscript><noembed><b>x</b></noembed><noframes><i>y</i></noframes>",
    "<head><noscript><link rel=x></noscript><title>head &amp; title</title></head><body>z</body>",
    "<iframe><p>inside</p></iframe><template><p>in template</p><td>cell</td></template>",
};

class RoundTrip : public EditorFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(RoundTrip, WritingWhatWasReadChangesNothing)
{
    editor->setDocumentHtml(QString::fromUtf8(GetParam()));
    const QString first = editor->documentHtml().value();
    editor->setDocumentHtml(first);
    EXPECT_EQ(editor->documentHtml().value(), first);
    EXPECT_FALSE(first.contains(QRegularExpression(QStringLiteral("[^\r]\n")))) << "every line ends in CR LF";
}

INSTANTIATE_TEST_SUITE_P(Documents, RoundTrip, ::testing::ValuesIn(RoundTripDocuments));

// Documents that grew at every save, or changed again and again: raw text
// that would not read back as it was written, contents of templates and of
// foreign (SVG, MathML) elements, markup that only looks like a tag's end.
struct Settling {
    const char* document;
    // The browser's own parser rearranges some misnested markup once more
    // when it reads what it wrote: such a document settles one save later.
    int savesToSettle = 1;
};

const Settling SettlingDocuments[] = {
    {"<p>before</p><script>x = '<!--<script>';"},
    {"<script>var a = '<!--<script>';</script><p>after</p>"},
    {"<head><script>'<!--<SCRIPT '</script></head><body><p>in body</p></body>"},
    {"<script>x = '<!--<script>-->'; y = '</script'</script>z"},
    {"<script>if (a) x = '<!--<script></script>-->';</script><p>after</p>"},
    {"<script><!--\nold = 1;\n//--></script><p>after</p>"},
    {"<template><script>'<!--<script/'</script></template><p>after</p>"},
    {"<template><plaintext>a <b>x</b></template><p>after</p>"},
    {"<template><template><plaintext>deep</template></template><xmp>x</xmp>"},
    {"<template><pre>\n\nx</pre><template><pre>\ny<p>z</p></pre></template></template>"},
    {"<style>a { content: '</style' }</style><p>after</p>"},
    {"<style>a::after { content: '</STYLE ' }</style>"},
    {"<iframe>&lt;/iframe&gt;</iframe><noembed></noembed x></noembed><noframes><!--</noframes>"},
    {"<xmp><!--</xmp>--></xmp><textarea>\r\n</textarea><title>&lt;/title&gt;</title>"},
    {"<p>x</p><noscript>&lt;script&gt;</noscript><p>after</p>"},
    {"<p>x</p><noscript>a &lt;b&gt; &amp;amp; c</noscript>"},
    {"<!-- a -- b --><!-- c --!> d --><!---><!--><!-- <!-- x --->"},
    {"<![CDATA[ a<b ]]><svg><![CDATA[ c<d ]]></svg><?php x ?>"},
    {"<p title=\"a&quot;b'c\" data-x=\"line1\nline2\r\nline3\r\" =a=1 b\"c=2>x</p>"},
    {"<pre>\nx</pre><pre>\n\ny</pre><pre>z<p>p</p><div>d</div></pre><listing>\nl</listing>"},
    {"<svg><textarea>\nx</textarea><style>a<style>b</style>c</style></svg>"},
    {"<svg><foreignObject><pre>\n\nx</pre></foreignObject><desc><textarea>\ny</textarea></desc></svg>"},
    {"<math><mtext><pre>\n\nx</pre></mtext><mi><xmp>&lt;</xmp></mi></math>"},
    // A template in SVG or MathML is a plain element, with no content of its own.
    {"<template><svg><template></template></svg></template>"},
    {"<template><svg><foo><template><foreignObject><div></template><div>"},
    {"<math><template><xmp>a</xmp><template><mi><plaintext>c<d></template></template></math>"},
    // Where the content is HTML again depends on the namespace: desc and
    // title in SVG, MathML text, an annotation in HTML's encoding.
    {"<math><desc><textarea>\n\nx</textarea></desc><title><pre>\n\ny</pre></title></math>"},
    {"<svg><mtext><textarea>\n\nx</textarea></mtext><annotation-xml encoding=text/html><pre>\n\ny</pre></annotation-xml></svg>"},
    {"<math><mi><mglyph><textarea>\n\nx</textarea></mglyph><malignmark><pre>\n\ny</pre></malignmark></mi></math>"},
    {"<math><annotation-xml><textarea>\n\nx</textarea><svg><desc><textarea>\n\ny</textarea></desc></svg></annotation-xml>"
     "<annotation-xml encoding=\"Application/XHTML+XML\"><textarea>\n\nz</textarea></annotation-xml></math>"},
    {"<svg><desc><desc></desc><textarea>\n\nx</textarea></desc><title><svg></svg><pre>\n\ny</pre></title></svg>"},
    {"<scr\xC4\xB1pt>x<p>y</p></scr\xC4\xB1pt><p>after</p>"},
    {"<p>a&#13;b</p><p title=\"c&#13;d\">e</p>"},
    {"<table><a href=x>link</a><tr><td>1<table><td>2</table></td></tr></table>", 2},
    {"<a href=1>one<div><a href=2>two</a></div>three</a><p><a href=3><table><tr><td>4</td></tr></table></a></p>", 2},
};

void PrintTo(const Settling& settling, std::ostream* out)
{
    *out << settling.document;
}

class Settles : public EditorFixture, public ::testing::WithParamInterface<Settling> {};

TEST_P(Settles, AfterItsFirstSaveADocumentReadsBackAsWritten)
{
    editor->setDocumentHtml(QString::fromUtf8(GetParam().document));
    std::optional<QString> first = editor->documentHtml();
    ASSERT_TRUE(first) << "the document could not be read";
    QString read = *first;
    for (int save = 2; save <= GetParam().savesToSettle + 2; ++save) {
        editor->setDocumentHtml(read);
        const std::optional<QString> again = editor->documentHtml();
        ASSERT_TRUE(again) << "save " << save << " could not be read";
        if (save > GetParam().savesToSettle) {
            EXPECT_EQ(again->toStdString(), read.toStdString()) << "save " << save;
        }
        read = *again;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, Settles, ::testing::ValuesIn(SettlingDocuments));

// A PLAINTEXT never ends and an edited XMP need not hold raw text: both are
// written as the PRE they look like, keeping their text and nothing more.
TEST_F(DocumentTest, PlaintextAndAnEditedXmpKeepTheirTextAsPre)
{
    editor->setDocumentHtml(QStringLiteral("<p>before</p><plaintext>a <b>x</b>"));
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>before</P>\r\n<PRE>a &lt;b&gt;x&lt;/b&gt;</PRE>"));

    editor->setDocumentHtml(QStringLiteral("<xmp>raw <b></xmp>"));
    runScript(QStringLiteral("const xmp = document.querySelector('xmp');"
                             "xmp.append(document.createElement('b'));"
                             "xmp.lastChild.textContent = 'bold';"
                             "xmp.append(' </xmp> typed');"));
    const QString first = editor->documentHtml().value();
    EXPECT_TRUE(first.contains(QStringLiteral("<PRE>raw &lt;b&gt;<B>bold</B> &lt;/xmp&gt; typed</PRE>"))) << first.toStdString();
    editor->setDocumentHtml(first);
    EXPECT_EQ(editor->documentHtml().value(), first);
}

TEST_F(DocumentTest, RichContentSurvivesTheRoundTrip)
{
    editor->setDocumentHtml(QString::fromUtf8(RoundTripDocuments[0]));
    const QString body = bodyHtml();
    for (const char* part : {"<FONT face=\"宋体\" size=4 color=#ff0000>", "<B>粗体</B>",
                             "<A href=\"http://example.com/a?b=1&amp;c=2\">", "<TD valign=top width=189>",
                             "<TD colspan=2>", "<IMG src=\"file:///tmp/图片.png\" alt>", "<!-- a comment -->"})
        EXPECT_TRUE(body.contains(QString::fromUtf8(part))) << part << " in " << body.toStdString();
}

TEST_F(DocumentTest, FlashTagPutInAfterTheBodyTagStaysThere)
{
    editor->setDocumentHtml(QString::fromUtf8(RoundTripDocuments[2]));
    EXPECT_TRUE(editor->documentHtml().value().contains(QString::fromUtf8(
        "<BODY><EMBED src=\"C:\\diary\\花.swf\" ; width=300 height=200 quality=high wmode=transparent align=right "
        "style=\"position: absolute; left:0; top:0\">\r\n<P>text</P></BODY>")));
}

TEST_F(DocumentTest, ScriptsInADocumentNeverRun)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("ok.png"));
    const QString later = folder.filePath(QStringLiteral("later.png"));
    for (const QString& path : {picture, later})
        ASSERT_TRUE(QImage(3, 3, QImage::Format_RGB32).save(path));
    // Counts, in the editor's own world, the pictures that have loaded or
    // failed. A document's own handlers of the same event run in the same
    // dispatch, so once a picture is counted they have run or never will.
    runScript(QStringLiteral("globalThis.picturesDone = 0;"
                             "for (const type of ['load', 'error'])"
                             "  document.addEventListener(type, (event) => {"
                             "    if (event.target instanceof HTMLImageElement) ++globalThis.picturesDone; }, true);"));
    editor->setDocumentHtml(QStringLiteral(
        "<html><head><script>document.title += ' head script';</script></head>"
        "<body onload=\"document.title += ' body onload'\">"
        "<script>document.title += ' body script'</script>"
        "<img src=\"missing.png\" onerror=\"document.title += ' onerror'\">"
        "<img src=\"%1\" onload=\"document.title += ' onload'\">"
        "<a href=\"javascript:void(document.title += ' link')\">link</a></body></html>")
                                .arg(QUrl::fromLocalFile(picture).toString()));
    // A person's click on the link queues its script; the picture put in
    // while that click is handled comes from a file, through the browser,
    // and so lands after that script.
    runScript(QStringLiteral("document.addEventListener('click', () => "
                             "  document.body.append(Object.assign(new Image(), { src: %1 })), { once: true })")
                  .arg(jsStringLiteral(QUrl::fromLocalFile(later).toString())));
    editor->setBrowseMode(true);
    const QVariantList link = runScript(QStringLiteral("(() => { const box = document.querySelector('a').getBoundingClientRect();"
                                                       "  return [box.x + box.width / 2, box.y + box.height / 2]; })()"))
                                  .toList();
    ASSERT_EQ(link.size(), 2);
    QTest::mouseClick(editor->focusProxy(), Qt::LeftButton, {}, QPoint(link[0].toInt(), link[1].toInt()));
    ASSERT_TRUE(waitForScript(QStringLiteral("globalThis.picturesDone === 3")));
    runScript(QStringLiteral("document.images[2].remove()"));
    EXPECT_EQ(runScript(QStringLiteral("document.images.length")).toInt(), 2);
    EXPECT_EQ(runScript(QStringLiteral("document.images[1].naturalWidth")).toInt(), 3) << "local pictures show";
    EXPECT_EQ(runScript(QStringLiteral("document.title")).toString().toStdString(), "") << "these ran";
}

TEST_F(DocumentTest, NothingIsFetchedFromTheNetworkAndThePageStays)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("local.png"));
    ASSERT_TRUE(QImage(3, 3, QImage::Format_RGB32).save(picture));
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    const QString page = runScript(QStringLiteral("location.href")).toString();
    // The local picture is asked for after everything remote above it, and
    // its answer comes back through the browser: once it has loaded, any
    // request let through would have reached the server.
    editor->setDocumentHtml(QStringLiteral(
        "<html><head><meta http-equiv=\"refresh\" content=\"0;url=%1page\">"
        "<link rel=\"stylesheet\" href=\"%1style.css\"></head>"
        "<body><p>stays</p><img src=\"%1picture.png\"><iframe src=\"%1frame\"></iframe>"
        "<img src=\"%2\"></body></html>")
                                .arg(address, QUrl::fromLocalFile(picture).toString()));
    ASSERT_TRUE(waitForScript(QStringLiteral("document.images[1].naturalWidth === 3")));
    // Takes in a connection the event loop has not seen yet.
    server.waitForNewConnection(0);
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_EQ(runScript(QStringLiteral("location.href")).toString().toStdString(), page.toStdString());
    EXPECT_TRUE(bodyHtml().startsWith(QLatin1String("\r\n<P>stays</P>")));
}

}  // namespace
}  // namespace editor::test
