#include "editor/handlers/EditingCommands.h"

#include "diary/DiaryContext.h"
#include "editor/HtmlEditor.h"
#include "editor/HtmlEditorCommands.h"
#include "editor/handlers/ColorAndFont.h"
#include "editor/handlers/InsertedContent.h"
#include "forms/MainWindowNames.h"
#include "runtime/Form.h"
#include "runtime/controls/RichEditBox.h"

#include <array>

namespace editor {

namespace {

// A command reached from a menu item, a toolbar button, or both (-1: none).
// A toolbar index is the button's place among 工具条1's items, from 0 with
// the separators counted (forms/MainWindowForm.cpp); not its picture number.
struct PlainCommand {
    const char* handler;
    int toolbarIndex;
    int command;
    int option;
};

constexpr std::array<PlainCommand, 20> PlainCommands{{
    {"onCutCommand", 0, DecmdCut, ExecOptionPromptUser},
    {"onCopyCommand", 1, DecmdCopy, ExecOptionPromptUser},
    {"onPasteCommand", 2, DecmdPaste, ExecOptionPromptUser},
    {"onSelectAllCommand", -1, DecmdSelectAll, ExecOptionPromptUser},
    {"onFindCommand", -1, DecmdFindText, ExecOptionPromptUser},
    {"onInsertLinkCommand", 16, DecmdHyperlink, ExecOptionPromptUser},
    {"onRemoveLinkCommand", -1, DecmdUnlink, ExecOptionPromptUser},
    {"onBoldCommand", 8, DecmdBold, ExecOptionPromptUser},
    {"onItalicCommand", 9, DecmdItalic, ExecOptionPromptUser},
    {"onAlignLeftCommand", 4, DecmdJustifyLeft, ExecOptionPromptUser},
    {"onAlignRightCommand", 6, DecmdJustifyRight, ExecOptionPromptUser},
    {"onAlignCenterCommand", 5, DecmdJustifyCenter, ExecOptionPromptUser},
    {nullptr, 10, DecmdUnderline, ExecOptionPromptUser},
    {nullptr, 17, DecmdImage, ExecOptionPromptUser},
    {"onInsertColumnCommand", -1, DecmdInsertCol, ExecOptionDoDefault},
    {"onDeleteColumnCommand", -1, DecmdDeleteCols, ExecOptionDoDefault},
    {"onSplitCellCommand", -1, DecmdSplitCell, ExecOptionDoDefault},
    {"onMergeCellsCommand", -1, DecmdMergeCells, ExecOptionPromptUser},
    {"onInsertRowCommand", -1, DecmdInsertRow, ExecOptionDoDefault},
    {"onDeleteRowCommand", -1, DecmdDeleteRows, ExecOptionDoDefault},
}};

// Commands that ask for a value first.
using ValueCommand = void (*)(rt::Platform&, HtmlEditor&);
struct AskingCommand {
    const char* handler;
    int toolbarIndex;
    ValueCommand run;
};

constexpr std::array<AskingCommand, 4> AskingCommands{{
    {"onTextColorCommand", 11, applyTextColor},
    {"onTextBackgroundCommand", 12, applyTextBackground},
    {"onTextSizeCommand", 13, applyFontSize},
    {nullptr, 14, applyFontName},
}};

void run(diary::DiaryContext& diary, const PlainCommand& command)
{
    diary.mainEditor().execCommand(command.command, command.option);
}

// The document goes to the content shadow as the pointer moves over the
// editor. A move never waits on the page: an unchanged document is already
// known, a changed one is read in the background and lands a moment later.
void copyDocumentToShadow(diary::DiaryContext& diary)
{
    HtmlEditor& editor = diary.mainEditor();
    auto& shadow = diary.mainWindow()->control<rt::RichEditBox>(forms::main::ContentShadow);
    if (const std::optional<QString> known = editor.unchangedDocumentHtml()) {
        if (shadow.text() != *known)
            shadow.setText(*known);
        return;
    }
    editor.readDocumentHtmlLater(&shadow, [&shadow](const QString& html) { shadow.setText(html); });
}

// Separators, the body of the table button and unknown indices do nothing.
void onToolbarButtonClicked(diary::DiaryContext& diary, int index)
{
    for (const PlainCommand& command : PlainCommands)
        if (command.toolbarIndex == index)
            return run(diary, command);
    for (const AskingCommand& command : AskingCommands)
        if (command.toolbarIndex == index)
            return command.run(diary.platform, diary.mainEditor());
    runInsertedContentButton(diary, index);
}

}  // namespace

void registerEditingCommandHandlers(diary::DiaryContext& diary)
{
    rt::Handlers& h = diary.handlers;
    for (const PlainCommand& command : PlainCommands)
        if (command.handler)
            h.add(command.handler, [&diary, &command] { run(diary, command); });
    for (const AskingCommand& command : AskingCommands)
        if (command.handler)
            h.add(command.handler, [&diary, &command] { command.run(diary.platform, diary.mainEditor()); });

    h.add("onToolbarButtonClicked",
          [&diary](const rt::EventArgs& args) { onToolbarButtonClicked(diary, args.index); });
    h.add("onToolbarDropDown", [&diary] { diary.mainWindow()->popupMenu(diary.platform, "菜单"); });
    h.add("onEditorRightButtonPressed",
          [&diary] { diary.mainWindow()->popupMenu(diary.platform, "鼠标右键"); });
    h.add("onEditorMouseMoved", [&diary] { copyDocumentToShadow(diary); });
    h.add("onPreviewButtonClicked", [&diary] {
        HtmlEditor& editor = diary.mainEditor();
        editor.setBrowseMode(!editor.browseMode());
    });
}

}  // namespace editor
