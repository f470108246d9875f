#pragma once

// Every connection to a diary file opens here, so that all of them name the
// file the same way and wait the same time for another connection's lock.

#include <QString>

#include <memory>

struct sqlite3;

namespace store {

struct ConnectionCloser {
    void operator()(sqlite3* db) const;
};
using ConnectionPtr = std::unique_ptr<sqlite3, ConnectionCloser>;

enum class Access { ReadWrite, ReadOnly };

// Opens an existing file; a missing one is not created. Null, with the
// engine's code in `result`, when the engine cannot open it.
ConnectionPtr openConnection(const QString& path, Access access, int& result);

// True for the engine's codes that mean another connection holds the file:
// a wait would end them, no damage.
bool isBusy(int result);

}  // namespace store
