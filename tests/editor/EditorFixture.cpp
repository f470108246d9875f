#include "EditorFixture.h"

#include "editor/HtmlEditorScriptCall.h"

#include <QDeadlineTimer>
#include <QTest>

namespace editor::test {

namespace {

// Finds the first text node holding `needle`; shared by the caret and selection helpers.
const char* const FindTextNode = R"(
  (function (needle) {
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const at = node.data.indexOf(needle);
      if (at >= 0) return { node, at };
    }
    throw new Error('text not in document: ' + needle);
  }))";

}  // namespace

void EditorFixture::SetUp()
{
    editor = std::make_unique<HtmlEditor>(platform);
    editor->resize(640, 480);
    editor->show();
    editor->setDocumentHtml(QString());
}

void EditorFixture::TearDown()
{
    editor.reset();
}

QVariant EditorFixture::runScript(const QString& script)
{
    return runScriptAndWait(*editor->page(), script);
}

QString EditorFixture::bodyHtml()
{
    const QString html = editor->documentHtml();
    const qsizetype start = html.indexOf(QLatin1String("<BODY>"));
    const qsizetype end = html.lastIndexOf(QLatin1String("</BODY>"));
    EXPECT_GE(start, 0) << html.toStdString();
    EXPECT_GT(end, start) << html.toStdString();
    return html.mid(start + 6, end - start - 6);
}

void EditorFixture::selectText(const QString& text)
{
    runScript(QStringLiteral("(() => { const hit = %1(%2);"
                             "document.getSelection().setBaseAndExtent(hit.node, hit.at, hit.node, hit.at + %3); })()")
                  .arg(QLatin1String(FindTextNode), jsStringLiteral(text))
                  .arg(text.size()));
    ASSERT_EQ(selectedText(), text);
}

void EditorFixture::placeCaretIn(const QString& text, int offset)
{
    runScript(QStringLiteral("(() => { const hit = %1(%2);"
                             "document.getSelection().collapse(hit.node, hit.at + %3); })()")
                  .arg(QLatin1String(FindTextNode), jsStringLiteral(text))
                  .arg(offset));
}

QString EditorFixture::selectedText()
{
    return runScript(QStringLiteral("document.getSelection().toString()")).toString();
}

void EditorFixture::typeKeys(const QString& keys)
{
    editor->activateWindow();
    editor->setFocus();
    QWidget* surface = editor->focusProxy();
    ASSERT_NE(surface, nullptr);
    QTest::keyClicks(surface, keys);
}

bool EditorFixture::waitForScript(const QString& script)
{
    const QDeadlineTimer deadline(2000);
    while (!runScript(script).toBool()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

}  // namespace editor::test
