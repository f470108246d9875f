#pragma once

// The diary file rj.fdb in the program folder: its path, the built-in
// template it is written from when missing, and opening it on a connection.

#include <QByteArray>
#include <QString>

namespace rt {
class Platform;
}

namespace store {

class Database;

QString diaryDatabasePath(const QString& programFolder);

// The complete template database built into the program.
QByteArray databaseTemplate();

// Writes the template as rj.fdb when that file does not exist; an existing
// file is never touched. A failed write shows up as a failed open later.
void ensureDatabaseFile(rt::Platform& platform, const QString& programFolder);

bool openDiaryDatabase(Database& connection, const QString& programFolder);

}  // namespace store
