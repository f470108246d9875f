#pragma once

// A window's connection to the diary file, over SQLite: open, queries into
// record-set handles that are walked row by row and read field by field, and
// statements executed with `?` values. A statement the engine rejects gives
// the handle NoRecordSet, which behaves as an empty, already closed set.
// One thread only.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <map>
#include <memory>

struct sqlite3;

namespace store {

class RecordSet;

class Database : public QObject {
    Q_OBJECT
public:
    static constexpr int NoRecordSet = 0;

    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    // Opens an existing SQLite file read-write; a missing file is not created.
    // SQLite knows no users or database passwords: both are accepted and
    // unused. False (and closed) when the file is missing or not a readable
    // database. Opening again first closes the previous file and its sets.
    bool open(const QString& path, const QString& user, const QString& password);
    bool isOpen() const { return db_ != nullptr; }

    // Runs a statement that returns rows; the handle stands on the first row.
    int query(const QString& sql, const QVariantList& values = {});
    // Back to the first row; a walked set runs its statement again.
    void firstRow(int handle);
    bool atEnd(int handle);
    void nextRow(int handle);
    // qint64 for integers, QString for text, QByteArray for bytes, double for
    // reals; a null QVariant for NULL, an unknown column or no current row.
    QVariant field(int handle, const QString& column);
    void close(int handle);

    // Runs one statement with `values` bound to its `?` in order.
    bool execute(const QString& sql, const QVariantList& values = {});
    // Rows changed by the last execute; 0 after a failed one.
    int changes() const { return changes_; }

private:
    void closeConnection();
    RecordSet* recordSet(int handle);
    void parkRecordSets();

    sqlite3* db_ = nullptr;
    std::map<int, std::unique_ptr<RecordSet>> recordSets_;
    int lastHandle_ = NoRecordSet;
    int changes_ = 0;
};

}  // namespace store
