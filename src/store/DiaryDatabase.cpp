#include "store/DiaryDatabase.h"

#include "runtime/Platform.h"
#include "store/Database.h"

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
    if (!connection.open(diaryDatabasePath(programFolder), DatabaseUser, DatabasePassword))
        return false;
    // Another program's database is no diary, though SQLite opens it.
    const int tables = connection.query(
        QStringLiteral("select count(*) as n from sqlite_master where type='table' and name in ('rj','用户')"));
    const bool diary = connection.field(tables, QStringLiteral("n")).toInt() == 2;
    connection.close(tables);
    if (!diary)
        connection.closeFile();
    return diary;
}

}  // namespace store
