#pragma once

#include <QDate>
#include <QString>

namespace store {

// A date as the diary stores it: year-month-day without leading zeros (2010-8-2).
QString formatDiaryDate(const QDate& date);

}  // namespace store
