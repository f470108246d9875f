#pragma once

#include <QString>

namespace editor {

// The command numbers of the DHTML editing component (DHTMLEDITCMDID) that
// the entry editor's handlers send to HtmlEditor::execCommand.
enum DhtmlEditCommand : int {
    DecmdBold = 5000,
    DecmdCopy = 5002,
    DecmdCut = 5003,
    DecmdDeleteCols = 5006,
    DecmdDeleteRows = 5007,
    DecmdFindText = 5008,
    DecmdHyperlink = 5016,
    DecmdImage = 5017,
    DecmdInsertCol = 5020,
    DecmdInsertRow = 5021,
    DecmdItalic = 5023,
    DecmdJustifyCenter = 5024,
    DecmdJustifyLeft = 5025,
    DecmdJustifyRight = 5026,
    DecmdMergeCells = 5029,
    DecmdPaste = 5032,
    DecmdSelectAll = 5035,
    DecmdSetBackColor = 5042,
    DecmdSetFontName = 5044,
    DecmdSetFontSize = 5045,
    DecmdSetForeColor = 5046,
    DecmdSplitCell = 5047,
    DecmdUnderline = 5048,
    DecmdUnlink = 5050,
};

// The exec options (OLECMDEXECOPT) callers pass along with a command.
enum DhtmlExecOption : int {
    ExecOptionDoDefault = 0,
    ExecOptionPromptUser = 1,
};

// A Windows colour value (red in the low byte, then green, then blue) as an
// HTML colour "#rrggbb". Bits above the blue byte are ignored.
QString htmlColorFromWindows(qint64 windowsColor);

}  // namespace editor
