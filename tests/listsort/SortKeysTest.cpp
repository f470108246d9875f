// How cell texts become sort keys: numbers, diary dates, and the text order.

#include "listsort/SortKeys.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace listsort;

// The number is read from the start, past spaces, and stops at the first character that cannot
// continue it: 2010-8-22 gives 2010 and 3e gives 3. A text with no leading number, a lone sign or
// point, or a number too big for a double (1e999) gives NoNumberValue.
TEST(SortKeys, NumberValueReadsTheLeadingNumber)
{
    const struct {
        QString text;
        double value;
    } cases[] = {
        {"2.5", 2.5},         {"  7 ", 7},         {"-3", -3},           {"+4.25e2", 425},
        {"2010-8-22", 2010},  {"12日", 12},        {"3e", 3},            {".5", 0.5},
        {"1e999", NoNumberValue}, {"日记12", NoNumberValue}, {"abc", NoNumberValue}, {"", NoNumberValue},
        {"-", NoNumberValue}, {".", NoNumberValue},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numberValue(c.text), c.value) << c.text.toStdString();
}

TEST(SortKeys, DateValueReadsDiaryDatesAndIgnoresTheRest)
{
    // Dates count days from 1899-12-30, with the time added as a fraction of a day: 12:00 adds 0.5
    // and 06:00:00 adds 0.25.
    const double day = dateValue("2010-8-22");
    EXPECT_DOUBLE_EQ(day, double(QDate(2010, 8, 22).toJulianDay() - QDate(1899, 12, 30).toJulianDay()));
    EXPECT_DOUBLE_EQ(dateValue("2010/08/22"), day);
    EXPECT_DOUBLE_EQ(dateValue(" 2010-8-22 "), day);
    EXPECT_DOUBLE_EQ(dateValue("2010-8-22 12:00"), day + 0.5);
    EXPECT_DOUBLE_EQ(dateValue("2010-8-22 06:00:00"), day + 0.25);
    EXPECT_LT(dateValue("2010-8-2"), day);
    EXPECT_DOUBLE_EQ(dateValue("1899-12-30"), 0);
    EXPECT_DOUBLE_EQ(dateValue("1899-12-29"), -1);
    // These give no date: a missing or bad part (month 13, 30 February, hour 25), trailing text,
    // or digits without separators.
    for (const char* noDate : {"", "日记", "2010-8", "2010-13-1", "2010-2-30", "2010-8-22x", "2010-8-22 25:00",
                               "20100822"})
        EXPECT_DOUBLE_EQ(dateValue(noDate), NoDateValue) << noDate;
}

// A text that is no date is below every date, also those before the
// serial's epoch, and all such texts are equal keys.
TEST(SortKeys, NoDateIsBelowEveryDate)
{
    // compareNumbers yields -1, 0 or 1. NoDateValue sorts below even the negative serials of dates
    // such as 1800-1-1.
    for (const char* date : {"1-1-1", "1800-1-1", "1899-12-29 23:59:59", "1899-12-30", "9999-12-31 23:59"})
        EXPECT_EQ(compareNumbers(NoDateValue, dateValue(date)), -1) << date;
    EXPECT_EQ(compareNumbers(dateValue("1800-1-1"), NoDateValue), 1);
    EXPECT_EQ(compareNumbers(dateValue("日记"), dateValue("2010-13-1")), 0);
}

// A date column sorted as numbers keeps its date order: the number of a
// diary date never falls as the date rises.
TEST(SortKeys, NumberValueOfDiaryDatesNeverFalls)
{
    const QDate last(2031, 1, 1);
    double previous = numberValue("1999-12-31");
    // Every day from 2000-01-01 to 2030-12-31. numberValue reads only the year, so it stays level
    // within a year and rises at each new one, while dateValue rises every day.
    for (QDate date(2000, 1, 1); date < last; date = date.addDays(1)) {
        const double value = numberValue(date.toString("yyyy-M-d"));
        ASSERT_GE(value, previous) << date.toString("yyyy-M-d").toStdString();
        ASSERT_GT(dateValue(date.toString("yyyy-M-d")), dateValue(date.addDays(-1).toString("yyyy-M-d")));
        previous = value;
    }
}

TEST(SortKeys, TextOrderIsPinyinWithNumbersAndTheCaseFlag)
{
    // The text order is pinyin for Chinese, with digit runs compared as numbers (第2天 before 第10天),
    // and case matters only with the flag set. Kinds 7 and -1 settle to text, and 3 settles to
    // logical.
    const QCollator withCase = textCollator(true);
    const QCollator withoutCase = textCollator(false);
    const QStringList pinyin = {"阿姨", "北京", "第2天", "第10天", "上海", "天津", "中秋"};
    for (int i = 1; i < pinyin.size(); ++i)
        EXPECT_LT(withCase.compare(pinyin[i - 1], pinyin[i]), 0) << pinyin[i].toStdString();
    EXPECT_NE(withCase.compare("Diary", "diary"), 0);
    EXPECT_EQ(withoutCase.compare("Diary", "diary"), 0);
    EXPECT_EQ(settleSortKind(7), SortKindText);
    EXPECT_EQ(settleSortKind(-1), SortKindText);
    EXPECT_EQ(settleSortKind(3), SortKindLogical);
}

}  // namespace
