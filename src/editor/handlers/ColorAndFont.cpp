#include "editor/handlers/ColorAndFont.h"

#include "editor/HtmlEditor.h"
#include "editor/HtmlEditorCommands.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/WindowsColor.h"

namespace editor {

namespace {

void applyColor(rt::Platform& platform, HtmlEditor& editor, int command)
{
    const int color = chooseColor(platform);
    if (color != -1)
        editor.execCommand(command, ExecOptionDoDefault, color);
}

}  // namespace

int chooseColor(rt::Platform& platform)
{
    const std::optional<QColor> chosen = platform.colorDialog();
    if (!chosen)
        return -1;
    return rt::windowsColorValue(*chosen);
}

void applyTextColor(rt::Platform& platform, HtmlEditor& editor)
{
    applyColor(platform, editor, DecmdSetForeColor);
}

void applyTextBackground(rt::Platform& platform, HtmlEditor& editor)
{
    applyColor(platform, editor, DecmdSetBackColor);
}

// The range in the prompt is advice: any whole number goes to the editor,
// and an answer that is no number counts as 0.
void applyFontSize(rt::Platform& platform, HtmlEditor& editor)
{
    const std::optional<QString> answer =
        platform.inputBox(QStringLiteral("请输入字体大小,范围在1-7之间,默认大小3！"), QStringLiteral("提示"),
                          QStringLiteral("3"));
    if (!answer)
        return;
    editor.execCommand(DecmdSetFontSize, ExecOptionDoDefault, answer->trimmed().toInt());
}

// Only the name of the font chosen is applied, not its size or style.
void applyFontName(rt::Platform& platform, HtmlEditor& editor)
{
    const std::optional<QString> family = platform.fontDialog();
    if (!family)
        return;
    editor.execCommand(DecmdSetFontName, ExecOptionPromptUser, *family);
}

}  // namespace editor
