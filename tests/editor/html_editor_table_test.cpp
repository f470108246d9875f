/*
 * Checks the editor's table commands on a three-by-three table by reading its shape back through a
 * page script. Each TableCase sets a caret or a cell selection, runs one command and names the
 * shape wanted; the same cases also run after typing, to check that Ctrl+Z undoes the command and
 * the typing as separate steps. Single tests cover merges against existing spans, splitting merged
 * cells, spans kept whole by row and column changes, the caret after an insert, a wrapping font,
 * deleting every row, and commands that must change nothing.
 */
#include "EditorFixture.h"

#include "editor/HtmlEditorCommands.h"
#include "editor/HtmlEditorScriptCall.h"

#include <QTest>

namespace editor::test {
namespace {

// Three rows of three cells named by row letter and column number.
const QString ThreeByThree = QStringLiteral(
    "<TABLE border=1><TBODY>"
    "<TR><TD>a1</TD><TD>a2</TD><TD>a3</TD></TR>"
    "<TR><TD>b1</TD><TD>b2</TD><TD>b3</TD></TR>"
    "<TR><TD>c1</TD><TD>c2</TD><TD>c3</TD></TR>"
    "</TBODY></TABLE><P>after</P>");
const QString ThreeByThreeShape = QStringLiteral("a1 a2 a3 | b1 b2 b3 | c1 c2 c3");

// The table as rows of cells, each its text with any spans: "a1", "a1:2x1" (two columns, one row).
const char* const TableShape = R"((() => {
  const table = document.querySelector('table');
  if (!table) return 'no table';
  return Array.from(table.rows, (row) => Array.from(row.cells, (cell) => {
    const text = cell.textContent.replace(/\u00a0/g, '_');
    return cell.colSpan > 1 || cell.rowSpan > 1 ? text + ':' + cell.colSpan + 'x' + cell.rowSpan : text;
  }).join(' ')).join(' | ');
})())";

// One parameter row; its name also names the generated test and is what PrintTo prints in failure
// messages.
struct TableCase {
    const char* name;
    int command;
    const char* from;  // the caret, or the selection's start
    const char* to;    // the selection's end, or nullptr for a caret
    const char* shape;
};

void PrintTo(const TableCase& tableCase, std::ostream* out)
{
    *out << tableCase.name;
}

// Serves both as the parameterized fixture and, through TEST_F, as the fixture of the single tests
// below.
class TableCommand : public EditorFixture, public ::testing::WithParamInterface<TableCase> {
protected:
    // Runs TableShape in the page: an empty cell reads '_' because its non-breaking space is
    // replaced, and a spanning cell gets ':' plus colSpan x rowSpan, so a1 merged with a2 reads
    // 'a1a2:2x1'.
    QString shape() { return runScript(QLatin1String(TableShape)).toString(); }

    // Ctrl+Z as the user presses it; true once the table has the shape wanted.
    bool undoGives(const QString& wanted)
    {
        QTest::keyClick(editor->focusProxy(), Qt::Key_Z, Qt::ControlModifier);
        // The wanted shape is quoted with jsStringLiteral into a script comparison, and
        // waitForScript waits for it to hold, since the key is handled asynchronously.
        return waitForScript(QStringLiteral("%1 === %2").arg(QLatin1String(TableShape), jsStringLiteral(wanted)));
    }

    void selectCase(const TableCase& tableCase)
    {
        // A caret goes at offset 1 inside the cell's text, between its letter and digit.
        if (tableCase.to)
            selectCells(tableCase.from, tableCase.to);
        else
            placeCaretIn(QLatin1String(tableCase.from), 1);
    }

    void selectCells(const char* from, const char* to)
    {
        // Finds each cell by its exact text and selects from the start of the first cell's text
        // node to the end of the last's, so both end cells lie wholly inside the selection.
        runScript(QStringLiteral("(() => { const cells = Array.from(document.querySelectorAll('td'));"
                                 "const at = (t) => cells.find((c) => c.textContent === t).firstChild;"
                                 "const to = at('%2');"
                                 "document.getSelection().setBaseAndExtent(at('%1'), 0, to, to.length); })()")
                      .arg(QLatin1String(from), QLatin1String(to)));
    }
};

TEST_P(TableCommand, ChangesTheTableAsNamed)
{
    editor->setDocumentHtml(ThreeByThree);
    const TableCase& tableCase = GetParam();
    selectCase(tableCase);
    editor->execCommand(tableCase.command, ExecOptionDoDefault);
    EXPECT_EQ(shape(), QLatin1String(tableCase.shape));
}

// Typing in a cell, then the command: the first Ctrl+Z takes back the
// command alone, the second the typing.
TEST_P(TableCommand, IsOneUndoStepInOrderWithTyping)
{
    editor->setDocumentHtml(ThreeByThree);
    // Offset 2 is the end of 'c3', so typing 'x' makes it 'c3x'.
    placeCaretIn(QStringLiteral("c3"), 2);
    typeKeys(QStringLiteral("x"));
    ASSERT_TRUE(waitForScript(QStringLiteral("document.body.textContent.includes('c3x')")));
    const TableCase& tableCase = GetParam();
    selectCase(tableCase);
    editor->execCommand(tableCase.command, ExecOptionDoDefault);
    // Shape after the typing alone, which the first Ctrl+Z must restore.
    const QString typed = QString(ThreeByThreeShape).replace("c3", "c3x");
    ASSERT_EQ(shape(), QString::fromLatin1(tableCase.shape).replace("c3", "c3x"));
    // A command that leaves the table as it was, like merging one cell, adds no undo step, so only
    // one Ctrl+Z is expected.
    if (shape() != typed) {
        EXPECT_TRUE(undoGives(typed)) << shape().toStdString();
    }
    EXPECT_TRUE(undoGives(ThreeByThreeShape)) << shape().toStdString();
}

// Worked shapes: merging a2 to b3 makes one 2x2 cell that covers columns 2 and 3 of row b, leaving
// b1 alone there; splitting b2 adds a cell beside it and widens a2 and c2 to two columns so the
// columns stay aligned.
INSTANTIATE_TEST_SUITE_P(
    Commands, TableCommand,
    ::testing::Values(
        TableCase{"insertColumnLeftOfCaret", DecmdInsertCol, "b2", nullptr,
                  "a1 _ a2 a3 | b1 _ b2 b3 | c1 _ c2 c3"},
        TableCase{"deleteColumnOfCaret", DecmdDeleteCols, "b2", nullptr, "a1 a3 | b1 b3 | c1 c3"},
        TableCase{"deleteSelectedColumns", DecmdDeleteCols, "a1", "a2", "a3 | b3 | c3"},
        TableCase{"insertRowAboveCaret", DecmdInsertRow, "b2", nullptr, "a1 a2 a3 | _ _ _ | b1 b2 b3 | c1 c2 c3"},
        TableCase{"deleteRowOfCaret", DecmdDeleteRows, "b2", nullptr, "a1 a2 a3 | c1 c2 c3"},
        TableCase{"deleteSelectedRows", DecmdDeleteRows, "a3", "b1", "c1 c2 c3"},
        TableCase{"mergeCellsOfARow", DecmdMergeCells, "a1", "a2", "a1a2:2x1 a3 | b1 b2 b3 | c1 c2 c3"},
        TableCase{"mergeABlock", DecmdMergeCells, "a2", "b3", "a1 a2a3b2b3:2x2 | b1 | c1 c2 c3"},
        TableCase{"mergeOneCellDoesNothing", DecmdMergeCells, "b2", nullptr, "a1 a2 a3 | b1 b2 b3 | c1 c2 c3"},
        TableCase{"splitPlainCellWidensItsColumn", DecmdSplitCell, "b2", nullptr,
                  "a1 a2:2x1 a3 | b1 b2 _ b3 | c1 c2:2x1 c3"}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(TableCommand, MergeRefusesABlockThatACellReachesOutOf)
{
    editor->setDocumentHtml(ThreeByThree);
    selectCells("a2", "a3");
    editor->execCommand(DecmdMergeCells, ExecOptionPromptUser);
    selectCells("a1", "b2");
    editor->execCommand(DecmdMergeCells, ExecOptionPromptUser);
    // The merged a2a3 cell reaches column 3, outside the a1 to b2 block, so the second merge is
    // refused and the first stays.
    EXPECT_EQ(shape(), QStringLiteral("a1 a2a3:2x1 | b1 b2 b3 | c1 c2 c3"));
}

TEST_F(TableCommand, SplitGivesAMergedBlockItsCellsBack)
{
    editor->setDocumentHtml(ThreeByThree);
    selectCells("a2", "b3");
    editor->execCommand(DecmdMergeCells, ExecOptionPromptUser);
    placeCaretIn(QStringLiteral("a2"), 1);
    editor->execCommand(DecmdSplitCell, ExecOptionDoDefault);
    // The merged text stays in the top-left cell, and the three cells freed from the span come
    // back empty.
    EXPECT_EQ(shape(), QStringLiteral("a1 a2a3b2b3 _ | b1 _ _ | c1 c2 c3"));
}

TEST_F(TableCommand, RowAndColumnCommandsKeepSpanningCellsWhole)
{
    editor->setDocumentHtml(ThreeByThree);
    selectCells("a2", "b3");
    editor->execCommand(DecmdMergeCells, ExecOptionPromptUser);
    placeCaretIn(QStringLiteral("b1"), 1);
    editor->execCommand(DecmdInsertRow, ExecOptionDoDefault);
    // A row inserted above b1 falls inside the span, which grows to three rows; the new row holds
    // one empty cell, since the spanning cell covers its other columns.
    EXPECT_EQ(shape(), QStringLiteral("a1 a2a3b2b3:2x3 | _ | b1 | c1 c2 c3"));
    placeCaretIn(QStringLiteral("a1"), 1);
    editor->execCommand(DecmdDeleteRows, ExecOptionDoDefault);
    // Deleting row a, where the span starts, keeps the spanning cell whole: it moves into the next
    // row and shrinks to two rows.
    EXPECT_EQ(shape(), QStringLiteral("_ a2a3b2b3:2x2 | b1 | c1 c2 c3"));
    placeCaretIn(QStringLiteral("c3"), 1);
    editor->execCommand(DecmdDeleteCols, ExecOptionDoDefault);
    // Removing column 3 narrows the span to one column instead of cutting the cell.
    EXPECT_EQ(shape(), QStringLiteral("_ a2a3b2b3:1x2 | b1 | c1 c2"));
}

TEST_F(TableCommand, TheCaretStaysInTheTableForTyping)
{
    editor->setDocumentHtml(ThreeByThree);
    placeCaretIn(QStringLiteral("b2"), 1);
    editor->execCommand(DecmdInsertRow, ExecOptionDoDefault);
    typeKeys(QStringLiteral("x"));
    // After the insert the caret is left at the start of cell b2, so 'x' goes before 'b2'.
    EXPECT_TRUE(waitForScript(QStringLiteral("%1 === 'a1 a2 a3 | _ _ _ | b1 xb2 b3 | c1 c2 c3'").arg(QLatin1String(TableShape))))
        << shape().toStdString();
}

// The engine would drop a font that holds nothing but the table along with
// the table it replaces.
TEST_F(TableCommand, KeepsTheFontAroundATable)
{
    editor->setDocumentHtml(QStringLiteral("<FONT color=red>\r\n<TABLE><TBODY><TR><TD>a1</TD></TR></TBODY></TABLE></FONT><P>after</P>"));
    placeCaretIn(QStringLiteral("a1"), 1);
    editor->execCommand(DecmdInsertCol, ExecOptionDoDefault);
    EXPECT_EQ(shape(), QStringLiteral("_ a1"));
    // The font must still be the table's parent after the column insert.
    EXPECT_TRUE(runScript(QStringLiteral("document.querySelector('font[color=red] > table') !== null")).toBool())
        << bodyHtml().toStdString();
}

TEST_F(TableCommand, DeletingEveryRowRemovesTheTable)
{
    editor->setDocumentHtml(ThreeByThree);
    selectCells("a1", "c3");
    editor->execCommand(DecmdDeleteRows, ExecOptionDoDefault);
    EXPECT_EQ(bodyHtml(), QStringLiteral("\r\n<P>after</P>"));
}

TEST_F(TableCommand, DoNothingOutsideATableOrInBrowseMode)
{
    editor->setDocumentHtml(ThreeByThree);
    const QString before = editor->documentHtml().value();
    placeCaretIn(QStringLiteral("after"), 1);
    for (int command : {DecmdInsertCol, DecmdDeleteCols, DecmdInsertRow, DecmdDeleteRows, DecmdMergeCells, DecmdSplitCell})
        editor->execCommand(command, ExecOptionDoDefault);
    EXPECT_EQ(editor->documentHtml().value(), before);

    editor->setBrowseMode(true);
    placeCaretIn(QStringLiteral("b2"), 1);
    // In browse mode even a caret inside the table changes nothing.
    for (int command : {DecmdInsertCol, DecmdDeleteCols, DecmdInsertRow, DecmdDeleteRows, DecmdSplitCell})
        editor->execCommand(command, ExecOptionDoDefault);
    EXPECT_EQ(editor->documentHtml().value(), before);
}

}  // namespace
}  // namespace editor::test
