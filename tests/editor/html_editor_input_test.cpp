/*
 * Drives an HtmlEditor through EditorFixture's helpers to check how input and calls reach the
 * page: typed keys, browse mode refusing typing, commands and pastes, the mouse signals taken at
 * the focus proxy, the cached last read of the document, and reads handed to a callback later.
 * Most checks wait on a page script, because typed keys and change reports arrive asynchronously.
 * documentHtml() and bodyHtml() return their value to the caller directly, so their answers also
 * mark that earlier page work has been handled.
 */
#include "EditorFixture.h"

#include "editor/HtmlEditorCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace editor::test {
namespace {

using InputTest = EditorFixture;

TEST_F(InputTest, TypedKeysReachTheDocument)
{
    editor->setDocumentHtml(QStringLiteral("<P>x</P>"));
    placeCaretIn(QStringLiteral("x"), 1);
    typeKeys(QStringLiteral("hello"));
    EXPECT_TRUE(waitForScript(QStringLiteral("document.body.textContent === 'xhello'")));
    // The serialized body starts with CR LF before the first block, so every expected body string
    // carries that prefix.
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>xhello</P>"));
}

TEST_F(InputTest, BrowseModeRefusesTypingAndCommandsAndSurvivesANewDocument)
{
    // Browse mode is switched on before the document is loaded; the check below shows that loading
    // a new document does not reset it.
    editor->setBrowseMode(true);
    editor->setDocumentHtml(QStringLiteral("<P>x</P>"));
    EXPECT_TRUE(editor->browseMode());
    placeCaretIn(QStringLiteral("x"), 1);
    typeKeys(QStringLiteral("refused"));
    selectText(QStringLiteral("x"));
    editor->execCommand(DecmdBold, ExecOptionPromptUser);

    editor->setBrowseMode(false);
    EXPECT_FALSE(editor->browseMode());
    placeCaretIn(QStringLiteral("x"), 1);
    typeKeys(QStringLiteral("ok"));
    // Keys arrive in order: once "ok" is in, the refused keys have been handled too.
    EXPECT_TRUE(waitForScript(QStringLiteral("document.body.textContent.includes('ok')")));
    // Neither the refused text nor a bold tag shows up: only the keys typed after browsing ended
    // landed.
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>xok</P>"));
}

// A stored element may carry contenteditable="true" of its own; browsing
// must still refuse typing, commands and pastes in it, and store nothing of
// the lock.
TEST_F(InputTest, BrowseModeLocksElementsEditableOfTheirOwn)
{
    const QString stored = QStringLiteral("<DIV contenteditable=\"true\">own</DIV>"
                                          "<TABLE><TBODY><TR><TD contenteditable=\"true\">cell</TD></TR></TBODY></TABLE>");
    editor->setDocumentHtml(stored);
    editor->setBrowseMode(true);
    // Snapshot taken while browsing. The final comparison shows that after browsing ends the
    // document differs from it only by the typed '!', so the lock wrote nothing into the stored
    // HTML, and the refused typing, bold, column insert and paste left no trace.
    const QString browsed = editor->documentHtml().value();
    placeCaretIn(QStringLiteral("own"), 3);
    typeKeys(QStringLiteral("typed"));
    selectText(QStringLiteral("own"));
    editor->execCommand(DecmdBold, ExecOptionPromptUser);
    placeCaretIn(QStringLiteral("cell"), 1);
    editor->execCommand(DecmdInsertCol, ExecOptionDoDefault);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    placeCaretIn(QStringLiteral("own"), 1);
    editor->execCommand(DecmdPaste, ExecOptionPromptUser);

    editor->setBrowseMode(false);
    placeCaretIn(QStringLiteral("own"), 3);
    typeKeys(QStringLiteral("!"));
    // Keys arrive in order: once "!" is in, the refused keys have been handled too.
    ASSERT_TRUE(waitForScript(QStringLiteral("document.body.textContent.includes('!')")));
    EXPECT_EQ(editor->documentHtml().value().toStdString(),
              QString(browsed).replace(QStringLiteral(">own<"), QStringLiteral(">own!<")).toStdString());
    EXPECT_TRUE(browsed.contains(QStringLiteral("<DIV contenteditable=true>"))) << browsed.toStdString();
}

TEST_F(InputTest, MouseMovesAndRightPressesOverTheSurfaceRaiseTheirSignals)
{
    QSignalSpy moved(editor.get(), &HtmlEditor::mouseMoved);
    QSignalSpy rightPressed(editor.get(), &HtmlEditor::rightButtonPressed);
    QWidget* surface = editor->focusProxy();
    ASSERT_NE(surface, nullptr);
    const QPointF at(20, 20);

    QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &move);
    QMouseEvent leftPress(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &leftPress);
    QMouseEvent rightPress(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    const bool delivered = QCoreApplication::sendEvent(surface, &rightPress);

    // One move and one right press are counted; the left press in between raises neither signal.
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(rightPressed.count(), 1);
    EXPECT_TRUE(delivered) << "the right press is taken before the page can open its own menu";
}

// What was read stays known until the document changes, by the user's keys
// (reported by the page) or by a call.
TEST_F(InputTest, TheDocumentReadStaysKnownUntilSomethingChangesIt)
{
    editor->setDocumentHtml(QStringLiteral("<P>x</P>"));
    // unchangedDocumentHtml() holds a value only while the last read is still known to match the
    // page, and a write clears it.
    EXPECT_FALSE(editor->unchangedDocumentHtml()) << "a write is a change";
    // A synchronous read fills it with exactly the returned text.
    const QString read = editor->documentHtml().value();
    ASSERT_TRUE(editor->unchangedDocumentHtml());
    EXPECT_EQ(*editor->unchangedDocumentHtml(), read);

    placeCaretIn(QStringLiteral("x"), 1);
    typeKeys(QStringLiteral("y"));
    ASSERT_TRUE(waitForScript(QStringLiteral("document.body.textContent === 'xy'")));
    // The page's change report arrives asynchronously, so the cache is polled for up to ten
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->unchangedDocumentHtml(); }, 10'000)) << "typing is reported";

    QString later;
    editor->readDocumentHtmlLater(editor.get(), [&](const QString& html) { later = html; });
    EXPECT_TRUE(later.isEmpty()) << "the read lands later, not during the call";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !later.isEmpty(); }, 10'000));
    EXPECT_TRUE(later.contains(QLatin1String("<P>xy</P>")));
    // A later read refreshes the cache just as a synchronous one does.
    EXPECT_EQ(editor->unchangedDocumentHtml().value_or(QString()), later);

    // Select-all alters nothing in the HTML, yet any command clears the cache.
    editor->execCommand(DecmdSelectAll, ExecOptionPromptUser);
    EXPECT_FALSE(editor->unchangedDocumentHtml()) << "a command counts as a change";
}

TEST(EditorEngine, AReadAskedBeforeTheEngineStartedLandsOnceItIsReady)
{
    ScriptedPlatform platform;
    rt::SharedWebProfile profile;
    HtmlEditor editor(platform, profile);
    EXPECT_FALSE(editor.engineStarted());
    QString read;
    // Asking for a read is what starts the engine; the callback runs only once startup finishes,
    // hence the thirty-second wait.
    editor.readDocumentHtmlLater(&editor, [&](const QString& html) { read = html; });
    EXPECT_TRUE(editor.engineStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !read.isEmpty(); }, 30'000));
    EXPECT_TRUE(read.contains(QLatin1String("<BODY></BODY>")));
}

TEST_F(InputTest, AReadOverTakenByAChangeIsDropped)
{
    editor->setDocumentHtml(QStringLiteral("<P>old</P>"));
    bool landed = false;
    // Queued before the write below, so its answer belongs to a document that is already replaced.
    editor->readDocumentHtmlLater(editor.get(), [&](const QString&) { landed = true; });
    editor->setDocumentHtml(QStringLiteral("<P>new</P>"));
    EXPECT_FALSE(editor->unchangedDocumentHtml());
    // The page answers in order: once this later read is back, so is the
    // overtaken one, and it must not have landed.
    const QString current = editor->documentHtml().value();
    // The overtaken callback was dropped rather than handed stale HTML; the cache holds only the
    // newer read.
    EXPECT_FALSE(landed);
    EXPECT_EQ(editor->unchangedDocumentHtml().value_or(QString()), current);
    EXPECT_TRUE(current.contains(QLatin1String("<P>new</P>")));
}

TEST_F(InputTest, CallsWorkInsideAModalDialog)
{
    editor->setDocumentHtml(QStringLiteral("<P>in dialog</P>"));
    QDialog dialog;
    QString read;
    // The zero-delay timer fires inside dialog.exec()'s nested event loop, so the calls below run
    // while the modal dialog is open; done() then ends that loop.
    QTimer::singleShot(0, &dialog, [&] {
        editor->execCommand(DecmdSelectAll, ExecOptionPromptUser);
        editor->execCommand(DecmdItalic, ExecOptionPromptUser);
        read = bodyHtml();
        dialog.done(QDialog::Accepted);
    });
    dialog.exec();
    EXPECT_EQ(read, QStringLiteral("\r\n<P><I>in dialog</I></P>"));
}

}  // namespace
}  // namespace editor::test
