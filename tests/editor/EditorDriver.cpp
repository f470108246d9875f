/*
 * Helpers that drive an HtmlEditor by running scripts in its page and by sending real mouse and
 * key input to its surface widget. runScript is the base of every other helper: it starts the
 * engine, waits for it to be ready and reports a missing answer as a non-fatal test failure. The
 * caret, selection and click helpers wrap FindTextNode into one script, so a needle that spans two
 * text nodes makes the script throw. typeKeys and waitForScript poll the page, so later calls do
 * not overtake input that is still in flight.
 */
#include "EditorDriver.h"

#include "editor/HtmlEditorPage.h"
#include "editor/HtmlEditorScriptCall.h"

#include <QDeadlineTimer>
#include <QTest>

#include <gtest/gtest.h>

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

// Returns an empty QVariant when the page gives no answer, so callers read false from toBool, 0
// from toInt and an empty list from toList.
QVariant runScript(HtmlEditor& editor, const QString& script)
{
    // page() would make a page of its own on another profile before the engine starts.
    editor.startEngine();
    // The 30-second wait runs on every call, but it ends at once when the engine is already ready.
    if (!QTest::qWaitFor([&] { return editor.isReady(); }, 30'000))
        ADD_FAILURE() << "the editor's engine did not become ready";
    const std::optional<QVariant> value = runScriptAndWait(*qobject_cast<HtmlEditorPage*>(editor.page()), script);
    if (!value)
        ADD_FAILURE() << "the editor's page did not answer " << script.toStdString();
    return value.value_or(QVariant());
}

QString bodyHtml(HtmlEditor& editor)
{
    const QString html = editor.documentHtml().value();
    // Both tags are matched in upper case only; if either is missing, the EXPECTs below report the
    // whole HTML.
    const qsizetype start = html.indexOf(QLatin1String("<BODY>"));
    const qsizetype end = html.lastIndexOf(QLatin1String("</BODY>"));
    EXPECT_GE(start, 0) << html.toStdString();
    EXPECT_GT(end, start) << html.toStdString();
    // 6 is the length of "<BODY>". For "<HTML><BODY><P>x</P></BODY>", start is 6 and end is 20, so
    // mid(12, 8) gives "<P>x</P>".
    return html.mid(start + 6, end - start - 6);
}

void selectText(HtmlEditor& editor, const QString& text)
{
    // %1 becomes the FindTextNode function expression, called at once with the quoted needle (%2);
    // the extent ends %3 characters later, all within the same text node.
    runScript(editor, QStringLiteral("(() => { const hit = %1(%2);"
                                     "document.getSelection().setBaseAndExtent(hit.node, hit.at, hit.node, hit.at + %3); })()")
                          .arg(QLatin1String(FindTextNode), jsStringLiteral(text))
                          .arg(text.size()));
    // Reading the selection back catches a script that threw or a selection the page did not keep.
    ASSERT_EQ(selectedText(editor), text);
}

void placeCaretIn(HtmlEditor& editor, const QString& text, int offset)
{
    // The offset is added to the needle's start, so offset 2 in "Autumn" puts the caret between
    // "Au" and "tumn".
    runScript(editor, QStringLiteral("(() => { const hit = %1(%2);"
                                     "document.getSelection().collapse(hit.node, hit.at + %3); })()")
                          .arg(QLatin1String(FindTextNode), jsStringLiteral(text))
                          .arg(offset));
}

void clickIntoText(HtmlEditor& editor, const QString& text)
{
    // The script measures the needle's first character and returns a point 1 pixel inside its left
    // edge, at half its height.
    const QVariantList at =
        runScript(editor, QStringLiteral("(() => { const hit = %1(%2);"
                                         "const range = document.createRange();"
                                         "range.setStart(hit.node, hit.at); range.setEnd(hit.node, hit.at + 1);"
                                         "const box = range.getBoundingClientRect();"
                                         "return [box.left + 1, box.top + box.height / 2]; })()")
                              .arg(QLatin1String(FindTextNode), jsStringLiteral(text)))
            .toList();
    // A script that threw gives no two-element list, so the test stops here before clicking.
    ASSERT_EQ(at.size(), 2);
    QWidget* surface = editor.focusProxy();
    ASSERT_NE(surface, nullptr);
    // The page measures in CSS pixels, which the zoom factor scales.
    const QPoint point(qRound(at[0].toDouble() * editor.zoomFactor()), qRound(at[1].toDouble() * editor.zoomFactor()));
    QTest::mouseClick(surface, Qt::LeftButton, {}, point);
}

QString selectedText(HtmlEditor& editor)
{
    return runScript(editor, QStringLiteral("document.getSelection().toString()")).toString();
}

void typeKeys(HtmlEditor& editor, const QString& keys)
{
    // The surface only takes key input once the editor's window is active and the editor holds
    // focus.
    editor.activateWindow();
    editor.setFocus();
    QWidget* surface = editor.focusProxy();
    ASSERT_NE(surface, nullptr);
    // Keys travel to the page on their own time; count what arrives, so that a
    // later call cannot overtake them (browse mode ending before a refused key).
    const int seen = runScript(editor, QStringLiteral("(() => {"
                                                      "  if (globalThis.keysSeen === undefined) {"
                                                      "    globalThis.keysSeen = 0;"
                                                      "    document.addEventListener('keydown', () => ++globalThis.keysSeen, true);"
                                                      "  }"
                                                      "  return globalThis.keysSeen; })()"))
                         .toInt();
    // Each character is sent as one key click, so keys.size() keydowns are expected.
    QTest::keyClicks(surface, keys);
    // The capture-phase listener is installed once per page and its counter keeps counting across
    // calls. With 3 keys seen before, typing "Autumn walk" (11 characters) waits for 14.
    EXPECT_TRUE(waitForScript(editor, QStringLiteral("globalThis.keysSeen >= %1").arg(seen + keys.size())))
        << "the page did not receive " << keys.toStdString();
}

bool waitForScript(HtmlEditor& editor, const QString& script)
{
    // Ten seconds in total. The script runs before the deadline is first checked, so a condition
    // that is already true returns at once.
    const QDeadlineTimer deadline(10000);
    while (!runScript(editor, script).toBool()) {
        if (deadline.hasExpired())
            return false;
        // Pumps events between polls so the page and the window system can move on.
        QTest::qWait(10);
    }
    return true;
}

}  // namespace editor::test
