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
// The automatic backup rj.bak beside it.
QString diaryBackupPath(const QString& programFolder);
// Copies rj.fdb over rj.bak, as every end of the program does. A diary that
// cannot be read as one never replaces the last good backup; nothing is shown.
void backUpDiary(const QString& programFolder);

// The complete template database built into the program.
QByteArray databaseTemplate();

// Writes the template as rj.fdb when that file does not exist; an existing
// file is never touched. A failed write shows up as a failed open later.
void ensureDatabaseFile(rt::Platform& platform, const QString& programFolder);

// False, with the connection closed, when rj.fdb cannot be opened or does
// not pass checkDiaryTables.
bool openDiaryDatabase(Database& connection, const QString& programFolder);

// Before anything opens the diary: the temporary copies that a killed
// copy of the program left in its folder go, and the diary and its backup
// become their owner's alone.
void tidyProgramFolder(const QString& programFolder);

// True, after a warning naming `target`, when writing `target` would
// replace rj.fdb or rj.bak, also through a symbolic or hard link.
bool refuseDiaryFileTarget(rt::Platform& platform, const QString& programFolder, const QString& target);

}  // namespace store
