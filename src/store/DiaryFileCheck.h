#pragma once

// Whether a file is a sound diary database: an SQLite file that passes the
// engine's quick check and holds the tables rj and 用户 with their columns.

#include <QString>

namespace store {

enum class DiaryFileState {
    Good,
    Missing,     // no regular file at that path
    Damaged,     // not an SQLite database, or one that fails the quick check
    NotADiary,   // a sound SQLite database without the diary's tables
    Busy,        // another connection holds the file locked
};

// Reads the file only; it is opened read-only and never changed.
DiaryFileState checkDiaryFile(const QString& path);

// The same without the engine's reading of every page: the tables and
// columns every statement of the program relies on, quick for any size.
DiaryFileState checkDiaryTables(const QString& path);

}  // namespace store
