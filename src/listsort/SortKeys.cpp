/*
 * Turns key texts into comparable values. Numbers are parsed from a text's leading decimal. Dates
 * become day counts from the readNumber and readSeparator scanners plus QDate checks. Numeric
 * values compare within SortTolerance, and text goes through a locale collator.
 */
#include "listsort/SortKeys.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace listsort {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads the digits at `pos` into `value`; false when there are none.
bool readNumber(const QString& text, qsizetype& pos, int& value)
{
    const qsizetype start = pos;
    value = 0;
    // At most 9 digits are read, which fits an int; a tenth digit fails the read, so "2010" gives
    // 2010 but a 10-digit run gives false.
    while (pos < text.size() && isDigit(text[pos]) && pos - start < 9)
        value = value * 10 + (text[pos++].unicode() - u'0');
    return pos > start && !(pos < text.size() && isDigit(text[pos]));
}

bool readSeparator(const QString& text, qsizetype& pos, QStringView allowed)
{
    if (pos < text.size() && allowed.contains(text[pos])) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

SortKind settleSortKind(int kind)
{
    // Kinds 0 to 3 are kept; -1 or 7 become text.
    return kind >= SortKindNumber && kind <= SortKindLogical ? SortKind(kind) : SortKindText;
}

QString cleanUpKey(const QString& text)
{
    return text.trimmed();
}

double numberValue(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text[pos].isSpace())
        ++pos;
    QByteArray number;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
        number += char(text[pos++].unicode());
    qsizetype digits = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos, ++digits)
        number += char(text[pos].unicode());
    if (pos < text.size() && text[pos] == u'.') {
        number += '.';
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos, ++digits)
            number += char(text[pos].unicode());
    }
    // Digits count on both sides of the point, so ".5" gives 0.5, while "." or "-" give
    // NoNumberValue.
    if (digits == 0)
        return NoNumberValue;
    // An exponent counts only when digits follow it.
    if (pos + 1 < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        // "1e5x" reads 100000, while "1e" and "1ex" stop before the e and read 1.
        qsizetype end = pos + 1;
        if (text[end] == u'+' || text[end] == u'-')
            ++end;
        if (end < text.size() && isDigit(text[end])) {
            number += text.mid(pos, end - pos).toLatin1();
            for (pos = end; pos < text.size() && isDigit(text[pos]); ++pos)
                number += char(text[pos].unicode());
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A text such as "1e999" overflows to infinity and is treated as having no number.
    return ok && std::isfinite(value) ? value : NoNumberValue;
}

double dateValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype pos = 0;
    int year = 0, month = 0, day = 0;
    // Each separator may be "-" or "/" on its own, so "2010-8/22" is accepted; QDate then rejects
    // impossible days such as month 13.
    if (!readNumber(trimmed, pos, year) || !readSeparator(trimmed, pos, u"-/") || !readNumber(trimmed, pos, month) ||
        !readSeparator(trimmed, pos, u"-/") || !readNumber(trimmed, pos, day))
        return NoDateValue;
    const QDate date(year, month, day);
    if (!date.isValid())
        return NoDateValue;
    int seconds = 0;
    if (pos < trimmed.size()) {
        int hour = 0, minute = 0, second = 0;
        if (!readSeparator(trimmed, pos, u" T") || !readNumber(trimmed, pos, hour) ||
            !readSeparator(trimmed, pos, u":") || !readNumber(trimmed, pos, minute))
            return NoDateValue;
        if (readSeparator(trimmed, pos, u":") && !readNumber(trimmed, pos, second))
            return NoDateValue;
        // Anything after the time, or an out-of-range field, rejects the whole text. "10:30:05"
        // gives (10*60+30)*60+5 = 37805 seconds.
        if (pos != trimmed.size() || hour > 23 || minute > 59 || second > 59)
            return NoDateValue;
        seconds = (hour * 60 + minute) * 60 + second;
    }
    static const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
    // 1899-12-31 gives 1; the time adds 37805/86400 ≈ 0.4376.
    return double(date.toJulianDay() - epoch) + seconds / 86400.0;
}

int compareNumbers(double a, double b)
{
    const double difference = a - b;
    // 1.00000005 against 1 differs by 5e-8, inside the tolerance, so the keys are equal.
    if (difference < -SortTolerance)
        return -1;
    return difference > SortTolerance ? 1 : 0;
}

QCollator textCollator(bool caseSensitive)
{
    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return collator;
}

}  // namespace listsort
