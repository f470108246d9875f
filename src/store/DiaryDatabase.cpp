#include "store/DiaryDatabase.h"

#include "runtime/Platform.h"
#include "store/Database.h"

#include <QFile>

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
    if (!platform.fileExists(path))
        platform.writeFileWhole(path, databaseTemplate());
}

bool openDiaryDatabase(Database& connection, const QString& programFolder)
{
    return connection.open(diaryDatabasePath(programFolder), DatabaseUser, DatabasePassword);
}

}  // namespace store
