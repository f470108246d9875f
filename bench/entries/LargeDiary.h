#pragma once

// A logged-in diary holding many long entries with both pictures, written
// straight into its rj.fdb; a fixed share of the entries carry a marker word.

#include "DiaryHarness.h"

#include <QString>

namespace rt {
class Form;
}

struct LargeDiarySize {
    int entries = 10000;
    int htmlBytes = 8 * 1024;
    int markedEveryNth = 100;  // 1 % of the entries hold the marker
};

class LargeDiary {
public:
    // Starts the program, logs in and writes the entries in one transaction.
    explicit LargeDiary(const LargeDiarySize& size);

    static QString marker() { return QStringLiteral("寻宝暗号"); }
    QString databasePath() const { return harness_.file(QStringLiteral("rj.fdb")); }
    rt::Form& main() const { return harness_.main(); }
    int markedEntries() const { return markedEntries_; }

private:
    DiaryHarness harness_;
    int markedEntries_ = 0;
};
