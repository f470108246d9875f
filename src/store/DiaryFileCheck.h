#pragma once

// Whether a file is a sound diary database, one that the program can use
// as its diary without losing what it writes: an SQLite file that passes
// the engine's quick check, holds the tables rj and 用户 (tables, not views)
// with their columns, numbers its rows itself with integers in 编号, keeps
// the texts it is given as texts, has no trigger that would change rows
// behind the program's back, and has a first user who can log in.

#include <QString>

namespace store {

enum class DiaryFileState {
    Good,
    Missing,     // no regular file at that path
    Damaged,     // not an SQLite database, or one that fails the quick check
    NotADiary,   // a sound SQLite database the program cannot use as its diary
    Busy,        // another connection holds the file locked
};

struct DiaryFileVerdict {
    DiaryFileState state = DiaryFileState::Good;
    // For NotADiary: what is wrong, in words for a message to the user
    // (含有触发器“wipe”); empty otherwise.
    QString problem;
};

// Reads the file only; it is opened read-only and never changed.
DiaryFileVerdict checkDiaryFile(const QString& path);

// The same without the engine's reading of every page: quick for any size.
DiaryFileVerdict checkDiaryTables(const QString& path);

}  // namespace store
