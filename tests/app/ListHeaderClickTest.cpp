// Clicking the diary list's column headers: the order, the marks in the
// titles, the selected entry and the wait cursor.

#include "EntryFixture.h"

#include <QGuiApplication>
#include <QHeaderView>

namespace {

class ListHeaderClick : public EntryFixture {
protected:
    // Four entries besides the help entry (2009-1-24), listed after it.
    void addEntriesAndRefresh()
    {
        store::Database db;
        ASSERT_TRUE(db.open(diary.file("rj.fdb"), "admin", {}));
        for (const auto& [title, date] : {std::pair{"秋游", "2010-8-22"}, {"北京", "2010-8-2"},
                                         {"第10天", "2011-1-5"}, {"第2天", "2009-12-31"}})
            ASSERT_TRUE(db.execute("insert into rj (标题,日期,内容) values (?,?,'<P>x</P>')", {title, date}));
        click("刷新按钮");
    }

    void clickHeader(int column)
    {
        QHeaderView& header = *list().header();
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + 5, header.height() / 2));
    }

    QStringList titles() { return listedTitles(); }
    QStringList columnTitles()
    {
        return {list().columnTitle(0), list().columnTitle(1), list().columnTitle(2)};
    }
};

const QStringList LatestFirst = {"第10天", "秋游", "北京", "第2天", "砚舟日记帮助"};

TEST_F(ListHeaderClick, DateClicksAlternateLatestAndEarliestFirst)
{
    addEntriesAndRefresh();
    clickHeader(2);
    EXPECT_EQ(titles(), LatestFirst);
    EXPECT_EQ(columnTitles(), (QStringList{"序号", "标 题", "日 期↑"}));
    EXPECT_EQ(rowTexts(0), (QStringList{"4", "第10天", "2011-1-5"}));

    clickHeader(2);
    QStringList earliestFirst = LatestFirst;
    std::reverse(earliestFirst.begin(), earliestFirst.end());
    EXPECT_EQ(titles(), earliestFirst);
    EXPECT_EQ(columnTitles(), (QStringList{"序号", "标 题", "日 期↓"}));

    clickHeader(2);
    EXPECT_EQ(titles(), LatestFirst);
    EXPECT_EQ(columnTitles(), (QStringList{"序号", "标 题", "日 期↑"}));
}

TEST_F(ListHeaderClick, TitleAndRowNumberClicksTakeTheMarkFromTheOtherColumns)
{
    addEntriesAndRefresh();
    clickHeader(2);
    clickHeader(1);
    EXPECT_EQ(titles(), (QStringList{"砚舟日记帮助", "秋游", "第10天", "第2天", "北京"}));
    EXPECT_EQ(columnTitles(), (QStringList{"序号", "标 题↑", "日 期"}));

    clickHeader(0);
    EXPECT_EQ(titles(), (QStringList{"第2天", "第10天", "北京", "秋游", "砚舟日记帮助"}));
    EXPECT_EQ(columnTitles(), (QStringList{"序号↑", "标 题", "日 期"}));
    clickHeader(0);
    EXPECT_EQ(titles(), (QStringList{"砚舟日记帮助", "秋游", "北京", "第10天", "第2天"}));
    EXPECT_EQ(columnTitles(), (QStringList{"序号↓", "标 题", "日 期"}));
}

TEST_F(ListHeaderClick, MarksChangeOnAnEmptyListAndSurviveARefresh)
{
    clickHeader(2);
    EXPECT_EQ(columnTitles(), (QStringList{"序号", "标 题", "日 期↑"}));
    clickHeader(2);
    EXPECT_EQ(columnTitles(), (QStringList{"序号", "标 题", "日 期↓"}));

    addEntriesAndRefresh();
    EXPECT_EQ(titles(), (QStringList{"砚舟日记帮助", "秋游", "北京", "第10天", "第2天"}));
    EXPECT_EQ(list().columnTitle(2), "日 期↓");
    clickHeader(2);
    EXPECT_EQ(titles(), LatestFirst);
    EXPECT_EQ(list().columnTitle(2), "日 期↑");
}

// The selection follows the entry, so a delete after the sort removes it.
TEST_F(ListHeaderClick, TheSelectedEntryStaysSelectedAndIsTheOneDeleted)
{
    addEntriesAndRefresh();
    chooseRow(3);
    ASSERT_EQ(box("标题框").text(), "第10天");
    const qint64 id = list().itemValue(3);
    clickHeader(2);
    EXPECT_EQ(list().currentRow(), 0);
    clickHeader(1);
    const int row = list().currentRow();
    EXPECT_EQ(row, 2);
    EXPECT_EQ(list().cell(row, 1), "第10天");
    EXPECT_EQ(list().itemValue(row), id);
    EXPECT_EQ(box("标题框").text(), "第10天");

    platform().messageAnswers = {rt::MsgResult::Ok};
    click("超级按钮3");
    EXPECT_TRUE(storedEntry(id).isEmpty());
    EXPECT_EQ(list().rowCount(), 4);
    EXPECT_FALSE(titles().contains("第10天"));
}

// An imported diary may hold an entry numbered 0: the sort keeps both the
// selection and the number, so 删除 removes the entry the form shows.
TEST_F(ListHeaderClick, AfterASortDeleteRemovesTheShownEntryAlsoWhenItIsNumberedZero)
{
    {
        store::Database db;
        ASSERT_TRUE(db.open(diary.file("rj.fdb"), "admin", {}));
        ASSERT_TRUE(db.execute("delete from rj"));
        ASSERT_TRUE(db.execute("insert into rj (编号,标题,日期,内容) values (0,'零号','2010-1-1','<P>0</P>')"));
        ASSERT_TRUE(db.execute("insert into rj (编号,标题,日期,内容) values (1,'一号','2011-1-1','<P>1</P>')"));
    }
    click("刷新按钮");
    ASSERT_EQ(titles(), (QStringList{"零号", "一号"}));
    chooseRow(0);
    ASSERT_EQ(box("标题框").text(), "零号");

    for (int column : {2, 1, 0, 2}) {
        clickHeader(column);
        ASSERT_GE(list().currentRow(), 0) << column;
        EXPECT_EQ(list().cell(list().currentRow(), 1), "零号") << column;
        EXPECT_EQ(list().itemValue(list().currentRow()), 0) << column;
    }
    EXPECT_EQ(box("标题框").text(), "零号");

    platform().messageAnswers = {rt::MsgResult::Ok};
    click("超级按钮3");
    EXPECT_TRUE(storedEntry(0).isEmpty());
    EXPECT_EQ(storedEntry(1)["标题"], "一号");
    EXPECT_EQ(titles(), QStringList{"一号"});
}

// The titles stand in text order under ↓ and in its exact reverse under ↑,
// whether or not some of them start with a number: the pass that sets the
// direction keeps the text order instead of reversing the titles that hold
// no number (by number they all tie).
TEST_F(ListHeaderClick, TitlesStandInTextOrderUnderDownAndInItsReverseUnderUp)
{
    const struct {
        const char* name;
        QStringList stored;     // in the order of the refresh
        QStringList ascending;  // the order under ↓: numbers, Chinese by pinyin, Latin
    } cases[] = {
        {"no title starts with a number", {"北京", "abc", "Z", "a", "中文", "time"},
         {"北京", "中文", "a", "abc", "time", "Z"}},
        {"some titles start with a number",
         {"Z", "中文", "10天", "a", "time", "2月游记", "B标题", "abc", "1日", "北京"},
         {"1日", "2月游记", "10天", "北京", "中文", "a", "abc", "B标题", "time", "Z"}},
        {"every title starts with a number", {"10天", "2天", "1日", "3号"}, {"1日", "2天", "3号", "10天"}},
        {"one title", {"日记"}, {"日记"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            store::Database db;
            ASSERT_TRUE(db.open(diary.file("rj.fdb"), "admin", {}));
            ASSERT_TRUE(db.execute("delete from rj"));
            for (const QString& title : c.stored)
                ASSERT_TRUE(db.execute("insert into rj (标题,日期,内容) values (?,'2012-1-1','<P>x</P>')", {title}));
        }
        click("刷新按钮");
        ASSERT_EQ(titles(), c.stored);
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());

        clickHeader(0);  // the title column starts without a mark
        clickHeader(1);
        EXPECT_EQ(list().columnTitle(1), "标 题↑");
        EXPECT_EQ(titles(), descending);
        clickHeader(1);
        EXPECT_EQ(list().columnTitle(1), "标 题↓");
        EXPECT_EQ(titles(), c.ascending);
        clickHeader(1);
        EXPECT_EQ(titles(), descending);
    }
}

// A date text that is no date counts as below every date in both passes,
// so the dated entries stay in date order around the undated ones; dates
// before 1899-12-30 too.
TEST_F(ListHeaderClick, TextsThatAreNoDatesSortBelowEveryDate)
{
    const QStringList dated = {"2012-12-31", "2012-5-1", "2012-1-2", "2011-7-7", "2009-1-24",  // help
                               "1899-12-30", "1899-12-29", "1800-1-1"};
    const QStringList undated = {"20120301", "2012-13-45", "2012-2-30", "", "日记"};
    {
        store::Database db;
        ASSERT_TRUE(db.open(diary.file("rj.fdb"), "admin", {}));
        const QStringList mixed = {"2012-5-1", "1800-1-1", "20120301", "2011-7-7", "2012-13-45", "1899-12-30",
                                   "2012-12-31", "2012-2-30", "", "1899-12-29", "2012-1-2", "日记"};
        for (const QString& date : mixed)
            ASSERT_TRUE(db.execute("insert into rj (标题,日期,内容) values ('x',?,'<P>x</P>')", {date}));
    }
    click("刷新按钮");
    const auto dates = [this] {
        QStringList texts;
        for (int row = 0; row < list().rowCount(); ++row)
            texts << list().cell(row, 2);
        return texts;
    };
    const auto sorted = [](QStringList texts) {
        texts.sort();
        return texts;
    };
    QStringList sortedUndated = sorted(undated);

    clickHeader(2);
    QStringList shown = dates();
    ASSERT_EQ(shown.size(), dated.size() + undated.size());
    EXPECT_EQ(shown.mid(0, dated.size()), dated);
    EXPECT_EQ(sorted(shown.mid(dated.size())), sortedUndated);

    clickHeader(2);
    shown = dates();
    QStringList earliestFirst = dated;
    std::reverse(earliestFirst.begin(), earliestFirst.end());
    EXPECT_EQ(sorted(shown.mid(0, undated.size())), sortedUndated);
    EXPECT_EQ(shown.mid(undated.size()), earliestFirst);
}

// Every cell the sort rewrites tells whether the wait cursor was up.
TEST_F(ListHeaderClick, TheWaitCursorShowsOnlyDuringTheFirstPass)
{
    addEntriesAndRefresh();
    QList<bool> waiting;
    QObject::connect(list().model(), &QAbstractItemModel::dataChanged, [&waiting] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        waiting << (cursor && cursor->shape() == Qt::WaitCursor);
    });
    clickHeader(2);
    ASSERT_TRUE(waiting.contains(true));
    ASSERT_TRUE(waiting.contains(false));
    EXPECT_EQ(waiting.lastIndexOf(true) + 1, waiting.indexOf(false));  // first pass, then the second

    waiting.clear();
    clickHeader(0);
    EXPECT_FALSE(waiting.isEmpty());
    EXPECT_FALSE(waiting.contains(true));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
