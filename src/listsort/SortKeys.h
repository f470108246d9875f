#pragma once

// How a cell text becomes a sort key, and how two keys compare.

#include <QCollator>
#include <QString>

#include <limits>

namespace listsort {

enum SortKind : int {
    SortKindNumber = 0,
    SortKindText = 1,
    SortKindDate = 2,
    SortKindLogical = 3,
};

// Numbers and dates closer than this are equal keys.
inline constexpr double SortTolerance = 1e-7;

// An omitted kind is a number; anything outside the four kinds is text.
SortKind settleSortKind(int kind);

// The one step every key text takes first: surrounding blanks are dropped.
QString cleanUpKey(const QString& text);

// The decimal number a text starts with (after blanks), such as 2010 of
// "2010-8-22"; every text that starts with no number gives NoNumberValue.
inline constexpr double NoNumberValue = 0;
double numberValue(const QString& text);

// Days since 1899-12-30 with the time of day as a fraction, for texts such as
// "2010-8-22", "2010/8/2" or "2010-8-22 10:30:05" (negative before 1899-12-30);
// every other text gives NoDateValue, which lies below every date.
inline constexpr double NoDateValue = std::numeric_limits<double>::lowest();
double dateValue(const QString& text);

// -1, 0 or 1 as `a` is below, equal to or above `b`, with SortTolerance.
int compareNumbers(double a, double b);

// Text order in the way a Chinese reader expects: pinyin for Chinese, digits
// as numbers ("第2天" before "第10天"), case counting only when asked.
QCollator textCollator(bool caseSensitive);

}  // namespace listsort
