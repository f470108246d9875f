#pragma once

// The floor for the diary's list and entry reads: the SQLite C API on a
// connection of its own, with nothing between the engine and the widgets.

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace rt {
class ReportList;
}

struct BareEntry {
    QString title, date, music, html;
    QByteArray mood, weather;
};

class BareEntryReader {
public:
    explicit BareEntryReader(const QString& databasePath);
    ~BareEntryReader();
    BareEntryReader(const BareEntryReader&) = delete;
    BareEntryReader& operator=(const BareEntryReader&) = delete;

    // Runs a query of 编号, 标题, 日期 (with `pattern` bound to its one `?`,
    // if given) and fills `list` in one batch, as the diary's list shows them.
    void fillList(const char* sql, rt::ReportList& list, const QString& pattern = {});
    BareEntry read(qint64 id);

private:
    sqlite3* db_ = nullptr;
};
