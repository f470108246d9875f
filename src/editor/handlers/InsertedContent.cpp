#include "editor/handlers/InsertedContent.h"

#include "diary/DiaryContext.h"
#include "editor/BackgroundMusic.h"
#include "editor/HtmlEditor.h"
#include "editor/HtmlEditorCommands.h"
#include "forms/MainWindowNames.h"
#include "runtime/FileDialogs.h"
#include "runtime/Form.h"
#include "runtime/controls/NonVisual.h"
#include "runtime/controls/RichEditBox.h"
#include "runtime/core/TextCodec.h"
#include "runtime/platform/Messages.h"
#include "store/DiaryDatabase.h"

#include <QLineEdit>
#include <QMimeData>
#include <QStringList>

namespace editor {

namespace {

// Pasted at the caret, then replaced by the table: letters, digits and dots
// pass the paste and the document unchanged, and nobody types this.
const QString TablePasteMarker = QStringLiteral("[TBL.2010]");

const QString BodyTag = QStringLiteral("<BODY>");

// Places among 工具条1's items, separators counted (see EditingCommands.cpp).
enum InsertedContentButton { MusicButton = 18, FlashButton = 19, ExportButton = 21 };

QLineEdit& box(diary::DiaryContext& diary, const QString& name)
{
    return diary.mainWindow()->control<QLineEdit>(name);
}

rt::FileDialogObject& dialog(diary::DiaryContext& diary, const QString& name)
{
    return diary.mainWindow()->control<rt::FileDialogObject>(name);
}

// The table goes in through the clipboard; what the user had there comes back.
void onInsertTableCommand(diary::DiaryContext& diary)
{
    HtmlEditor& editor = diary.mainEditor();
    std::unique_ptr<QMimeData> usersClipboard = diary.platform.clipboardContents();
    diary.platform.setClipboardText(TablePasteMarker);
    editor.execCommand(DecmdPaste, ExecOptionPromptUser);
    if (std::optional<QString> html = editor.documentHtmlFor(QStringLiteral("表格没有插入。"))) {
        html->replace(TablePasteMarker, tableTemplate());
        editor.setDocumentHtml(*html);
    }
    diary.platform.setClipboardContents(std::move(usersClipboard));
}

// Setting the path from the program raises its changed event as typing
// would, so the chosen file starts at once and is then set to 100 loops.
void insertMusic(diary::DiaryContext& diary)
{
    const std::optional<QString> path = rt::showOpenDialog(diary.platform, dialog(diary, forms::main::MusicDialog));
    if (!path)
        return;
    QLineEdit& musicPath = box(diary, forms::main::MusicPath);
    musicPath.setText(*path);
    playBackgroundMusic(diary.platform, musicPath.text(), 100);
}

// The tag goes in right after <BODY> of a fresh copy of the document, so
// nothing typed since the pointer last crossed the editor is lost. The path
// is attribute text: a quotation mark or ampersand in it cannot end the tag.
void insertFlash(diary::DiaryContext& diary)
{
    const std::optional<QString> path = rt::showOpenDialog(diary.platform, dialog(diary, forms::main::FlashDialog));
    if (!path)
        return;
    box(diary, forms::main::FlashPath).setText(*path);
    QLineEdit& tag = box(diary, forms::main::FlashTag);
    tag.setText(box(diary, forms::main::FlashTagStart).text() +
                box(diary, forms::main::FlashPath).text().toHtmlEscaped() +
                box(diary, forms::main::FlashTagEnd).text());
    HtmlEditor& editor = diary.mainEditor();
    const std::optional<QString> html = editor.documentHtmlFor(QStringLiteral("Flash没有插入。"));
    if (!html)
        return;
    auto& shadow = diary.mainWindow()->control<rt::RichEditBox>(forms::main::ContentShadow);
    shadow.setText(*html);
    shadow.setSelectionStart(shadow.findText(BodyTag) + int(BodyTag.size()));
    shadow.setSelectedText(tag.text());
    editor.setDocumentHtml(shadow.text());
}

// The document HTML in GB18030: the GBK bytes for every GBK character, and
// every other character kept rather than turned into "?".
void exportAsDoc(diary::DiaryContext& diary)
{
    const std::optional<QString> path = rt::showSaveDialog(diary.platform, dialog(diary, forms::main::DocDialog));
    if (!path || store::refuseDiaryFileTarget(diary.platform, diary.programFolder, *path))
        return;
    const std::optional<QString> html = diary.mainEditor().documentHtmlFor(QStringLiteral("日记没有导出。"));
    if (!html)
        return;
    if (!diary.platform.writeFileWhole(*path, rt::encodeGbk(*html)))
        rt::showFileFailure(diary.platform, QStringLiteral("导出失败！无法写入文件："), *path);
}

}  // namespace

QString tableTemplate()
{
    const QString cell = QStringLiteral("    <td width=\"189\" valign=\"top\"><p>&nbsp;</p></td>");
    const QStringList row{QStringLiteral("  <tr>"), cell, cell, cell, QStringLiteral("  </tr>")};
    return (QStringList{QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\">")} + row + row + row +
            QStringList{QStringLiteral("</table>")})
        .join(QStringLiteral("\r\n"));
}

void registerInsertedContentHandlers(diary::DiaryContext& diary)
{
    diary.handlers.add("onInsertTableCommand", [&diary] { onInsertTableCommand(diary); });
    diary.handlers.add("onMusicPathChanged", [&diary] {
        playBackgroundMusic(diary.platform, box(diary, forms::main::MusicPath).text(), 0);
    });
}

bool runInsertedContentButton(diary::DiaryContext& diary, int index)
{
    switch (index) {
    case MusicButton:
        insertMusic(diary);
        return true;
    case FlashButton:
        insertFlash(diary);
        return true;
    case ExportButton:
        exportAsDoc(diary);
        return true;
    default:
        return false;
    }
}

}  // namespace editor
