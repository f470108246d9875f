#pragma once

// A window's connection to the diary file, over SQLite: open, queries into
// record-set handles that are walked row by row and read field by field, and
// statements executed with `?` values. A query that fails gives the handle
// NoRecordSet, which behaves as an empty, already closed set; lastFailure()
// tells a rejected statement from a file that could not be read.
// One thread only.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "store/DatabaseConnection.h"
#include "store/RecordSet.h"

#include <map>

namespace store {

class Database : public QObject {
    Q_OBJECT
public:
    static constexpr int NoRecordSet = 0;

    enum class Failure {
        None,
        Statement,  // the engine refused the statement or its values
        File,       // busy, locked, damaged, unreadable, read-only, full, not open
    };

    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    // Opens an existing SQLite file read-write, or read-only where the file
    // is write-protected (its writes then fail); a missing file is not created.
    // SQLite knows no users or database passwords: both are accepted and
    // unused. False (and closed) when the file is missing or not a readable
    // database. Opening again first closes the previous file and its sets.
    bool open(const QString& path, const QString& user, const QString& password);
    bool isOpen() const { return db_ != nullptr; }
    // Closes the file and every set on it.
    void closeFile();

    // Runs a statement that returns rows and reads them all; the handle
    // stands on the first row. A failure while reading gives no set at all,
    // never part of one.
    int query(const QString& sql, const QVariantList& values = {});
    void firstRow(int handle);
    bool atEnd(int handle);
    void nextRow(int handle);
    // qint64 for integers, QString for text, QByteArray for bytes, double for
    // reals; a null QVariant for NULL, an unknown column or no current row.
    QVariant field(int handle, const QString& column);
    void close(int handle);
    // The sets queried and not yet closed.
    int openRecordSets() const { return int(recordSets_.size()); }

    // Runs one statement with `values` bound to its `?` in order.
    bool execute(const QString& sql, const QVariantList& values = {});
    // Rows changed by the last execute; 0 after a failed one.
    int changes() const { return changes_; }
    // Why the last query or execute failed; None after a success.
    Failure lastFailure() const { return failure_; }

private:
    RecordSet* recordSet(int handle);
    bool succeeded(int result);

    ConnectionPtr db_;
    std::map<int, RecordSet> recordSets_;
    int lastHandle_ = NoRecordSet;
    int changes_ = 0;
    Failure failure_ = Failure::None;
};

}  // namespace store
