/*
 * Runs editor commands through HtmlEditor::execCommand and checks the body markup the editor
 * writes afterwards. Each test loads a small document, puts the caret or a selection in it through
 * the fixture helpers, queues any dialog answers on the fixture's platform, runs a command and
 * compares bodyHtml, the clipboard or what the platform recorded. The parameterised suites print
 * and name each case by its name field, so a failing run shows which command or paste it was.
 */
#include "EditorFixture.h"

#include "editor/HtmlEditorCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

namespace editor::test {
namespace {

// Most cases select "world" in it, leaving "hello " to show that text outside the selection is
// untouched.
const QString HelloWorld = QStringLiteral("<P>hello world</P>");

// One row per command: value is what execCommand gets as its argument, empty where the command
// needs none, and expectedBody starts with the CR LF written before a block element.
struct FormatCase {
    const char* name;
    int command;
    QVariant value;
    const char* expectedBody;
};

void PrintTo(const FormatCase& formatCase, std::ostream* out)
{
    *out << formatCase.name;
}

class FormatCommand : public EditorFixture, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatCommand, FormatsTheSelection)
{
    editor->setDocumentHtml(HelloWorld);
    selectText(QStringLiteral("world"));
    editor->execCommand(GetParam().command, ExecOptionPromptUser, GetParam().value);
    EXPECT_EQ(bodyHtml(), QString::fromUtf8(GetParam().expectedBody));
}

// Colours are Windows values with red in the low byte, so 0x0000FF is #ff0000; a back colour is
// written as a SPAN style, justification as a text-align style on the paragraph, and the unknown
// command 4999 leaves the body as it was.
INSTANTIATE_TEST_SUITE_P(
    Commands, FormatCommand,
    ::testing::Values(
        FormatCase{"bold", DecmdBold, {}, "\r\n<P>hello <B>world</B></P>"},
        FormatCase{"italic", DecmdItalic, {}, "\r\n<P>hello <I>world</I></P>"},
        FormatCase{"underline", DecmdUnderline, {}, "\r\n<P>hello <U>world</U></P>"},
        FormatCase{"red", DecmdSetForeColor, 0x0000FF, "\r\n<P>hello <FONT color=#ff0000>world</FONT></P>"},
        FormatCase{"blue", DecmdSetForeColor, 0xFF0000, "\r\n<P>hello <FONT color=#0000ff>world</FONT></P>"},
        FormatCase{"background", DecmdSetBackColor, 0x00FF00,
                   "\r\n<P>hello <SPAN style=\"background-color: rgb(0, 255, 0);\">world</SPAN></P>"},
        FormatCase{"size1", DecmdSetFontSize, 1, "\r\n<P>hello <FONT size=1>world</FONT></P>"},
        FormatCase{"size7", DecmdSetFontSize, 7, "\r\n<P>hello <FONT size=7>world</FONT></P>"},
        FormatCase{"fontName", DecmdSetFontName, QStringLiteral("宋体"), "\r\n<P>hello <FONT face=\"宋体\">world</FONT></P>"},
        FormatCase{"fontNameWithSpace", DecmdSetFontName, QStringLiteral("Noto Sans"),
                   "\r\n<P>hello <FONT face=\"Noto Sans\">world</FONT></P>"},
        FormatCase{"centre", DecmdJustifyCenter, {}, "\r\n<P style=\"text-align: center;\">hello world</P>"},
        FormatCase{"right", DecmdJustifyRight, {}, "\r\n<P style=\"text-align: right;\">hello world</P>"},
        FormatCase{"unknownCommand", 4999, {}, "\r\n<P>hello world</P>"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// The engine holds a size to 1 to 7 (a signed one counts from 3) and
// ignores what is no number; the text itself is never harmed.
TEST_F(EditorFixture, FontSizesOutsideOneToSevenAreHeldToTheRange)
{
    // Under the rule above, 0 goes up to 1, 9 down to 7, and -3, counted from 3, reaches 0 and is
    // held to 1; "x" is no number and leaves the text unformatted.
    const std::pair<QVariant, QString> cases[] = {
        {0, "\r\n<P>hello <FONT size=1>world</FONT></P>"},
        {9, "\r\n<P>hello <FONT size=7>world</FONT></P>"},
        {-3, "\r\n<P>hello <FONT size=1>world</FONT></P>"},
        {QStringLiteral("x"), "\r\n<P>hello world</P>"},
    };
    for (const auto& [size, expected] : cases) {
        // Each case reloads and reselects, so no case formats on top of the one before.
        editor->setDocumentHtml(HelloWorld);
        selectText(QStringLiteral("world"));
        editor->execCommand(DecmdSetFontSize, ExecOptionDoDefault, size);
        EXPECT_EQ(bodyHtml(), expected) << size.toString().toStdString();
    }
}

// Black and size 3 are what plain text has, so the browser drops the tags
// that would only restate them.
TEST_F(EditorFixture, BlackAndSizeThreeTakeTextBackToPlain)
{
    editor->setDocumentHtml(QStringLiteral("<P><FONT color=#ff0000 size=5>hello world</FONT></P>"));
    selectText(QStringLiteral("world"));
    editor->execCommand(DecmdSetForeColor, ExecOptionDoDefault, 0);
    editor->execCommand(DecmdSetFontSize, ExecOptionDoDefault, 3);
    // Only "world" was selected, so the FONT splits: "hello " keeps red and size 5 while "world"
    // leaves it with no tag at all.
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P><FONT color=#ff0000 size=5>hello </FONT>world</P>"));
}

TEST_F(EditorFixture, AlignLeftUndoesCentre)
{
    editor->setDocumentHtml(QStringLiteral("<P align=center>hello world</P>"));
    placeCaretIn(QStringLiteral("world"));
    editor->execCommand(DecmdJustifyLeft, ExecOptionPromptUser);
    // The old align attribute stays and a text-align style is added, which the browser applies
    // over the attribute.
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P align=center style=\"text-align: left;\">hello world</P>"));
}

TEST_F(EditorFixture, SelectAllThenBoldFormatsEverything)
{
    editor->setDocumentHtml(QStringLiteral("<P>one</P><P>two</P>"));
    editor->execCommand(DecmdSelectAll, ExecOptionPromptUser);
    // Two paragraphs come back as their texts with a blank line between.
    EXPECT_EQ(selectedText(), QStringLiteral("one\n\ntwo"));
    editor->execCommand(DecmdBold, ExecOptionPromptUser);
    // Bold goes inside each paragraph rather than around both.
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P><B>one</B></P>\r\n<P><B>two</B></P>"));
}

TEST_F(EditorFixture, CommandsActOnTheCaretBeforeAnyClick)
{
    editor->setDocumentHtml(HelloWorld);
    // No caret was placed, yet the command reaches the first paragraph, where the caret sits after
    // loading.
    editor->execCommand(DecmdJustifyCenter, ExecOptionPromptUser);
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P style=\"text-align: center;\">hello world</P>"));
}

TEST_F(EditorFixture, HyperlinkWrapsTheSelectionInTheAddressGiven)
{
    editor->setDocumentHtml(HelloWorld);
    selectText(QStringLiteral("world"));
    // Queued before the command so the dialog has its answer; the & in it is written as &amp;
    // inside href.
    platform.hyperlinkAnswers.push_back(QStringLiteral("http://example.com/a?b=1&c=2"));
    editor->execCommand(DecmdHyperlink, ExecOptionPromptUser);
    EXPECT_EQ(platform.hyperlinkInitialUrls, QStringList{QStringLiteral("http://")});
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>hello <A href=\"http://example.com/a?b=1&amp;c=2\">world</A></P>"));
}

TEST_F(EditorFixture, HyperlinkDialogStartsFromTheLinkAtTheCaret)
{
    editor->setDocumentHtml(QStringLiteral("<P>hello <A href=\"http://old.example/\">world</A></P>"));
    placeCaretIn(QStringLiteral("world"), 2);
    // A nullopt answer cancels the dialog, which must still have been offered the existing href
    // and must leave the link as it was.
    platform.hyperlinkAnswers.push_back(std::nullopt);
    editor->execCommand(DecmdHyperlink, ExecOptionPromptUser);
    EXPECT_EQ(platform.hyperlinkInitialUrls, QStringList{QStringLiteral("http://old.example/")});
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>hello <A href=\"http://old.example/\">world</A></P>"));
}

TEST_F(EditorFixture, HyperlinkWithoutSelectionInsertsTheAddressAsItsText)
{
    editor->setDocumentHtml(HelloWorld);
    // Offset 5 is just after "hello", before the space; with nothing selected the address becomes
    // the link's own text.
    placeCaretIn(QStringLiteral("hello"), 5);
    platform.hyperlinkAnswers.push_back(QStringLiteral("http://example.com/"));
    editor->execCommand(DecmdHyperlink, ExecOptionPromptUser);
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>hello<A href=\"http://example.com/\">http://example.com/</A> world</P>"));
}

TEST_F(EditorFixture, UnlinkWithTheCaretInsideRemovesTheWholeLink)
{
    editor->setDocumentHtml(QStringLiteral("<P>hello <A href=\"http://example.com/\">world</A></P>"));
    placeCaretIn(QStringLiteral("world"), 2);
    // The caret sits between "wo" and "rld", yet the whole A goes, not only the part around the
    // caret.
    editor->execCommand(DecmdUnlink, ExecOptionPromptUser);
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>hello world</P>"));
}

TEST_F(EditorFixture, PictureIsInsertedByItsFileAddressAndShows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("图片 1.png"));
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));
    editor->setDocumentHtml(HelloWorld);
    placeCaretIn(QStringLiteral("hello"), 5);
    platform.openFileAnswers.push_back(path);

    editor->execCommand(DecmdImage, ExecOptionPromptUser);

    // One open-file request was made, its filter giving label and pattern pairs split by bars.
    ASSERT_EQ(platform.fileDialogs.size(), 1);
    EXPECT_EQ(platform.fileDialogs[0].filter,
              QStringLiteral("图片文件|*.jpg;*.jpeg;*.gif;*.png;*.bmp|所有文件|*.*"));
    // The space that followed "hello" is written as &nbsp; once the picture stands before it.
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>hello<IMG src=\"file://%1\">&nbsp;world</P>").arg(path));
    EXPECT_TRUE(waitForScript(QStringLiteral("document.images[0].complete")));
    // A natural width of 7 shows the file itself was read, not only its address written.
    EXPECT_EQ(runScript(QStringLiteral("document.images[0].naturalWidth")).toInt(), 7);
}

TEST_F(EditorFixture, CancelledDialogsChangeNothing)
{
    editor->setDocumentHtml(HelloWorld);
    selectText(QStringLiteral("world"));
    const QString before = editor->documentHtml().value();
    // Both dialogs answer nullopt, as cancelled, so the document must match the text saved before
    // byte for byte.
    platform.openFileAnswers.push_back(std::nullopt);
    platform.hyperlinkAnswers.push_back(std::nullopt);
    editor->execCommand(DecmdImage, ExecOptionPromptUser);
    editor->execCommand(DecmdHyperlink, ExecOptionPromptUser);
    EXPECT_EQ(editor->documentHtml().value(), before);
}

TEST_F(EditorFixture, FindSelectsMatchesForwardBackwardAndByCase)
{
    editor->setDocumentHtml(QStringLiteral("<P>Apple one, apple two, APPLE three</P>"));
    placeCaretIn(QStringLiteral("Apple"));
    // Three searches run in one dialog; the selection ends on the last match, "APPLE", which
    // starts after "Apple one, apple two, ".
    platform.findSessions.push_back({{QStringLiteral("apple"), false, true},
                            {QStringLiteral("pear"), false, false},
                            {QStringLiteral("APPLE"), false, true}});
    editor->execCommand(DecmdFindText, ExecOptionPromptUser);
    EXPECT_EQ(platform.findResults, (QList<bool>{true, false, true}));
    EXPECT_EQ(runScript(QStringLiteral("(() => { const r = document.getSelection().getRangeAt(0);"
                                       "return r.startContainer.data.slice(0, r.startOffset); })()"))
                  .toString(),
              QStringLiteral("Apple one, apple two, "));
}

TEST_F(EditorFixture, FindStepsForwardAndBack)
{
    editor->setDocumentHtml(QStringLiteral("<P>ab ab ab</P>"));
    placeCaretIn(QStringLiteral("ab"));
    // Two forward steps and one back: the back step ends on the first "ab", at offset 0.
    platform.findSessions.push_back({{QStringLiteral("ab"), false, false}, {QStringLiteral("ab"), false, false},
                            {QStringLiteral("ab"), true, false}});
    editor->execCommand(DecmdFindText, ExecOptionPromptUser);
    EXPECT_EQ(platform.findResults, (QList<bool>{true, true, true}));
    EXPECT_EQ(runScript(QStringLiteral("document.getSelection().getRangeAt(0).startOffset")).toInt(), 0);
}

// The find dialog keeps clear of the match by its place on the screen.
TEST_F(EditorFixture, FindTellsWhereOnTheScreenTheMatchShows)
{
    // Moving the window makes screen and widget coordinates differ, so an area left in widget
    // terms would fail the check below.
    editor->move(200, 150);
    QString lines;
    // Eighty paragraphs push the needle below the 480-pixel view, so the match must be scrolled
    // into sight before its area is taken.
    for (int line = 0; line < 80; ++line)
        lines += QStringLiteral("<P>line %1</P>").arg(line);
    editor->setDocumentHtml(lines + QStringLiteral("<P>the needle</P>"));
    placeCaretIn(QStringLiteral("line 0"));
    platform.findSessions.push_back({{QStringLiteral("needle"), false, false}});
    editor->execCommand(DecmdFindText, ExecOptionPromptUser);
    ASSERT_EQ(platform.foundAreas.size(), 1);
    const QRect area = platform.foundAreas.first();
    const QRect view(editor->mapToGlobal(QPoint(0, 0)), editor->size());
    EXPECT_TRUE(view.contains(area)) << "match " << area.x() << "," << area.y() << " " << area.width() << "x"
                                     << area.height();
    // Wider than 20 pixels means the area covers the word, not a caret-thin line.
    EXPECT_GT(area.width(), 20);
}

TEST_F(EditorFixture, CutAndPasteMoveTextThroughTheClipboard)
{
    editor->setDocumentHtml(HelloWorld);
    selectText(QStringLiteral("world"));
    editor->execCommand(DecmdCut, ExecOptionPromptUser);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("world"));
    // The space before the cut word is kept as &nbsp; so it still shows at the paragraph's end.
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>hello&nbsp;</P>"));

    placeCaretIn(QStringLiteral("hello"));
    editor->execCommand(DecmdPaste, ExecOptionPromptUser);
    // The caret is at offset 0 of "hello", so the pasted text goes in front of it.
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>worldhello&nbsp;</P>"));
}

TEST_F(EditorFixture, CopyLeavesTheDocumentAndFillsTheClipboard)
{
    editor->setDocumentHtml(HelloWorld);
    // Set beforehand so the check below proves the copy replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    selectText(QStringLiteral("hello"));
    editor->execCommand(DecmdCopy, ExecOptionPromptUser);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>hello world</P>"));
}

TEST_F(EditorFixture, PastedTextIsInTheDocumentWhenPasteReturns)
{
    editor->setDocumentHtml(HelloWorld);
    placeCaretIn(QStringLiteral("world"));
    QGuiApplication::clipboard()->setText(QStringLiteral("[DIARY.TABLE.1]"));
    editor->execCommand(DecmdPaste, ExecOptionPromptUser);
    // Checked straight after execCommand with no wait; the bracketed text is pasted as it stands.
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>hello [DIARY.TABLE.1]world</P>"));
}

}  // namespace
}  // namespace editor::test

namespace editor::test {
namespace {

struct LinesPasteCase {
    const char* name;
    const char* document;
    const char* caretText;  // the caret goes into the text node holding it, at `caretOffset`
    int caretOffset;
    const char* pasted;
    const char* expectedBody;
};

void PrintTo(const LinesPasteCase& pasteCase, std::ostream* out)
{
    *out << pasteCase.name;
}

class LinesPaste : public EditorFixture, public ::testing::WithParamInterface<LinesPasteCase> {};

// The first line joins the text before the caret, the last the text after
// it, and each line between is a paragraph of the caret's kind; blank lines
// and runs of blanks stay.
TEST_P(LinesPaste, PutsEveryLineInPlace)
{
    const LinesPasteCase& pasteCase = GetParam();
    editor->setDocumentHtml(QString::fromUtf8(pasteCase.document));
    if (*pasteCase.caretText)
        placeCaretIn(QString::fromUtf8(pasteCase.caretText), pasteCase.caretOffset);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(pasteCase.pasted));
    editor->execCommand(DecmdPaste, ExecOptionPromptUser);
    EXPECT_EQ(bodyHtml().toStdString(), pasteCase.expectedBody);
}

// In the cases: a blank line becomes a paragraph holding BR, runs of spaces alternate with &nbsp;
// so they show, CR LF counts as one break, a closing break leaves the caret's text in a paragraph
// of its own, an empty document takes the first line bare and the rest as DIVs, PRE keeps the
// lines as text and a list makes LIs.
INSTANTIATE_TEST_SUITE_P(
    EditorFixture, LinesPaste,
    ::testing::Values(
        LinesPasteCase{"IntoAParagraph", "<P>hello world</P>", "world", 0, "one\ntwo\n\n  four  five\r\nlast",
                       "\r\n<P>hello one</P>\r\n<P>two</P>\r\n<P><BR></P>\r\n<P>&nbsp; four&nbsp; five</P>\r\n<P>lastworld</P>"},
        LinesPasteCase{"EndingInALineBreak", "<P>hello world</P>", "world", 0, "one\ntwo\n",
                       "\r\n<P>hello one</P>\r\n<P>two</P>\r\n<P>world</P>"},
        LinesPasteCase{"IntoAnEmptyDocument", "", "", 0, "one\ntwo\nthree",
                       "one\r\n<DIV>two</DIV>\r\n<DIV>three</DIV>"},
        LinesPasteCase{"IntoPreformattedText", "<PRE>ab</PRE>", "ab", 1, "one\n  two\nthree",
                       "\r\n<PRE>aone\r\n  two\r\nthreeb</PRE>"},
        LinesPasteCase{"IntoAListItem", "<UL><LI>ab</LI></UL>", "ab", 1, "one\ntwo\nthree",
                       "\r\n<UL>\r\n<LI>aone</LI>\r\n<LI>two</LI>\r\n<LI>threeb</LI></UL>"}),
    [](const ::testing::TestParamInfo<LinesPasteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor::test
