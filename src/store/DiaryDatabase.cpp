#include "store/DiaryDatabase.h"

#include "runtime/core/WholeFile.h"
#include "runtime/platform/Messages.h"
#include "runtime/platform/Platform.h"
#include "store/Database.h"
#include "store/DatabaseCopy.h"
#include "store/DiaryFileCheck.h"

#include <QFile>
#include <QFileInfo>

namespace store {

namespace {

const QString DatabaseUser = QStringLiteral("admin");
// The file carries no password of its own: SQLite has none.
const QString DatabasePassword;

}  // namespace

QString diaryDatabasePath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/rj.fdb");
}

QString diaryBackupPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/rj.bak");
}

void backUpDiary(const QString& programFolder)
{
    copyDiaryDatabase(diaryDatabasePath(programFolder), diaryBackupPath(programFolder));
}

QByteArray databaseTemplate()
{
    QFile file(QStringLiteral(":/database/rj_template.fdb"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void ensureDatabaseFile(rt::Platform& platform, const QString& programFolder)
{
    const QString path = diaryDatabasePath(programFolder);
    // Whatever stands under the name (a FIFO, a device, a dangling link) is
    // the user's, not a missing diary: the open that follows reports it.
    const QFileInfo existing(path);
    if (!existing.exists() && !existing.isSymLink())
        platform.writeFileWhole(path, databaseTemplate());
}

bool openDiaryDatabase(Database& connection, const QString& programFolder)
{
    connection.closeFile();
    const QString path = diaryDatabasePath(programFolder);
    // Another program's database, or one the program's statements would
    // lose data in, is no diary, though SQLite opens it.
    return checkDiaryTables(path).state == DiaryFileState::Good && connection.open(path, DatabaseUser, DatabasePassword);
}

void tidyProgramFolder(const QString& programFolder)
{
    rt::removeAbandonedTemporaries(programFolder);
    rt::makeOwnerOnly(diaryDatabasePath(programFolder));
    rt::makeOwnerOnly(diaryBackupPath(programFolder));
}

bool refuseDiaryFileTarget(rt::Platform& platform, const QString& programFolder, const QString& target)
{
    if (!rt::sameFile(target, diaryDatabasePath(programFolder)) && !rt::sameFile(target, diaryBackupPath(programFolder)))
        return false;
    rt::showFileFailure(platform, QStringLiteral("不能写到日记文件或它的备份上，请换一个文件名："), target);
    return true;
}

}  // namespace store
