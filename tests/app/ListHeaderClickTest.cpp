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
