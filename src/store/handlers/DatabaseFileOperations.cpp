#include "store/handlers/DatabaseFileOperations.h"

#include "diary/DiaryContext.h"
#include "forms/MainWindowNames.h"
#include "runtime/FileDialogs.h"
#include "runtime/Form.h"
#include "runtime/controls/NonVisual.h"
#include "runtime/platform/Messages.h"
#include "store/Database.h"
#include "store/DatabaseCopy.h"
#include "store/DiaryDatabase.h"

#include "runtime/core/WholeFile.h"

#include <QDir>
#include <QFileInfo>

namespace store {

namespace {

QString backupPath(const diary::DiaryContext& diary)
{
    return diaryBackupPath(diary.programFolder);
}

QString diaryPath(const diary::DiaryContext& diary)
{
    return diaryDatabasePath(diary.programFolder);
}

Database& mainDatabase(diary::DiaryContext& diary)
{
    return diary.database(*diary.mainWindow());
}

// A message box with an OK button, no icon and no title of its own.
void showPlain(diary::DiaryContext& diary, const QString& text)
{
    diary.platform.messageBox({text, {}, rt::MsgIcon::None, rt::MsgButtons::Ok});
}

// The messages of a copy over rj.fdb that did not happen, by its result.
struct RefusalTexts {
    const char* missing;  // null: say nothing
    const char* damaged;
    const char* notADiary;  // %1: what is wrong with the file
    const char* busy;
    const char* writeFailed;
};

const RefusalTexts ImportRefusals{"找不到所选文件，数据未导入：", "所选文件已损坏或不是数据库文件，数据未导入：",
                                  "所选文件不能用作砚舟日记的数据文件：%1。数据未导入：",
                                  "所选文件正被其他程序使用，数据未导入。请稍后再试：", "无法写入日记文件，数据未导入："};
// No rj.bak yet (the first run): the restore does nothing.
const RefusalTexts RestoreRefusals{nullptr, "备份文件已损坏，无法还原：", "备份文件不能用作砚舟日记的数据文件：%1。无法还原：",
                                   "备份文件正被其他程序使用，数据未还原。请稍后再试：",
                                   "无法写入日记文件，数据未还原："};

void reportRefusal(diary::DiaryContext& diary, const DatabaseCopy& copy, const RefusalTexts& texts,
                   const QString& source)
{
    switch (copy.result()) {
    case CopyResult::Copied:
        return;
    case CopyResult::SourceMissing:
        if (texts.missing)
            rt::showFileFailure(diary.platform, QString::fromUtf8(texts.missing), source);
        return;
    case CopyResult::SourceDamaged:
        return rt::showFileFailure(diary.platform, QString::fromUtf8(texts.damaged), source);
    case CopyResult::SourceNotADiary:
        return rt::showFileFailure(diary.platform, QString::fromUtf8(texts.notADiary).arg(copy.problem()), source);
    case CopyResult::SourceBusy:
        return rt::showFileFailure(diary.platform, QString::fromUtf8(texts.busy), source);
    case CopyResult::WriteFailed:
        return rt::showFileFailure(diary.platform, QString::fromUtf8(texts.writeFailed), diaryPath(diary));
    }
}

// Puts a checked copy of `source` in place of rj.fdb. The main window's
// connection lets go of the file just before the rename, so that nothing
// it writes can land in the replaced file; it opens the file again when the
// rename fails.
bool replaceDiaryFile(diary::DiaryContext& diary, const QString& source, const RefusalTexts& texts)
{
    DatabaseCopy copy(source, diaryPath(diary));
    if (copy.result() != CopyResult::Copied) {
        reportRefusal(diary, copy, texts, source);
        return false;
    }
    Database& db = mainDatabase(diary);
    db.closeFile();
    if (copy.commit() != CopyResult::Copied) {
        openDiaryDatabase(db, diary.programFolder);
        reportRefusal(diary, copy, texts, source);
        return false;
    }
    return true;
}

// The backup at every end of the program.
void onMainWindowDestroying(diary::DiaryContext& diary)
{
    backUpDiary(diary.programFolder);
    diary::restoreWebPanelWindowProc(diary.globals);
}

// A name typed without an extension gets ".fdb", so that the import
// dialog's filter shows the file.
QString withDiaryExtension(const QString& chosen)
{
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".fdb") : chosen;
}

// The dialog asked about replacing the name typed, not the one with the
// extension added: a file under that one is replaced only when the user says so.
bool mayReplace(diary::DiaryContext& diary, const QString& chosen, const QString& target)
{
    if (target == chosen || (!QFileInfo(target).exists() && !QFileInfo(target).isSymLink()))
        return true;
    const rt::MsgResult answer = diary.platform.messageBox(
        {QStringLiteral("%1 已存在。\n要替换它吗？").arg(QDir::toNativeSeparators(target)), QStringLiteral("提示"),
         rt::MsgIcon::Question, rt::MsgButtons::YesNo});
    return answer == rt::MsgResult::Yes;
}

void onExportDataCommand(diary::DiaryContext& diary)
{
    auto& dialog = diary.mainWindow()->control<rt::FileDialogObject>(forms::main::ExportDialog);
    const std::optional<QString> chosen = rt::showSaveDialog(diary.platform, dialog);
    if (!chosen)
        return;
    const QString target = withDiaryExtension(*chosen);
    if (refuseDiaryFileTarget(diary.platform, diary.programFolder, target) || !mayReplace(diary, *chosen, target))
        return;
    switch (copyDiaryDatabase(diaryPath(diary), target)) {
    case CopyResult::Copied:
        return showPlain(diary, QStringLiteral("数据导出成功!"));
    case CopyResult::WriteFailed:
        return rt::showFileFailure(diary.platform, QStringLiteral("数据导出失败！无法写入文件："), target);
    case CopyResult::SourceBusy:
        return rt::showFileFailure(diary.platform, QStringLiteral("数据导出失败！日记文件正被其他程序使用，请稍后再试："),
                                   diaryPath(diary));
    default:
        return rt::showFileFailure(diary.platform, QStringLiteral("数据导出失败！日记文件已损坏或无法读取："), diaryPath(diary));
    }
}

void onImportDataCommand(diary::DiaryContext& diary)
{
    auto& dialog = diary.mainWindow()->control<rt::FileDialogObject>(forms::main::ImportDialog);
    const std::optional<QString> source = rt::showOpenDialog(diary.platform, dialog);
    if (!source)
        return;
    if (rt::sameFile(*source, diaryPath(diary)))
        return rt::showFileFailure(diary.platform, QStringLiteral("所选文件就是正在使用的日记文件，数据未导入："), *source);
    if (!replaceDiaryFile(diary, *source, ImportRefusals))
        return;
    showPlain(diary, QStringLiteral("数据导入成功!重新启动日记生效！"));
    diary.mainWindow()->destroyWindow();
}

void onRestorePreviousCommand(diary::DiaryContext& diary)
{
    if (!replaceDiaryFile(diary, backupPath(diary), RestoreRefusals))
        return;
    rt::showInfo(diary.platform, QStringLiteral("已成功还原到上次的数据，请重新启动日记本！"));
    diary.mainWindow()->destroyWindow();
}

}  // namespace

void registerDatabaseFileHandlers(diary::DiaryContext& diary)
{
    rt::Handlers& h = diary.handlers;
    h.add("onMainWindowDestroying", [&diary] { onMainWindowDestroying(diary); });
    h.add("onExportDataCommand", [&diary] { onExportDataCommand(diary); });
    h.add("onImportDataCommand", [&diary] { onImportDataCommand(diary); });
    h.add("onRestorePreviousCommand", [&diary] { onRestorePreviousCommand(diary); });
}

}  // namespace store
