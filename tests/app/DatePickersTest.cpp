// The two date pickers of the main window as a person uses them: the
// wheel, the keyboard focus and the drop-down calendar.
#include "EntryFixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QWheelEvent>

namespace {

class DatePickers : public EntryFixture {
protected:
    void SetUp() override
    {
        EntryFixture::SetUp();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    rt::DatePicker& picker(const QString& name) { return main().control<rt::DatePicker>(name); }

    // One notch of the wheel with the pointer over the picker.
    static void turnWheel(QWidget& widget)
    {
        const QPointF at = widget.rect().center();
        QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &wheel);
    }

    // Opens the picker's calendar by its arrow and presses `keys` in it.
    static void pickInCalendar(rt::DatePicker& picker, const QList<Qt::Key>& keys)
    {
        QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(picker.width() - 6, picker.height() / 2));
        QCalendarWidget* calendar = picker.calendarWidget();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
        for (Qt::Key key : keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !calendar->isVisible(); }));
    }
};

TEST_F(DatePickers, TheWheelChangesAPickerOnlyWhileItHasTheKeyboardFocus)
{
    for (const QString name : {"日期框1", "日期框2"}) {
        rt::DatePicker& date = picker(name);
        QSignalSpy picked(&date, &rt::DatePicker::datePicked);
        box("标题框").setFocus();
        const QDate shown = date.date();
        turnWheel(date);
        EXPECT_EQ(date.date(), shown) << name.toStdString();
        EXPECT_FALSE(date.hasFocus()) << name.toStdString();

        QTest::mouseClick(&date, Qt::LeftButton, {}, QPoint(10, date.height() / 2));
        ASSERT_TRUE(date.hasFocus());
        turnWheel(date);
        EXPECT_NE(date.date(), shown) << name.toStdString();
        EXPECT_EQ(picked.count(), 1) << name.toStdString();
    }
    // The search picker's turn ran a search for its new date.
    EXPECT_EQ(box("查询编辑框").text(), picker("日期框2").date().toString("yyyy-M-d"));
}

TEST_F(DatePickers, ShowDatesAsTheListDoes)
{
    for (const QString name : {"日期框1", "日期框2"}) {
        picker(name).setDateSilently(QDate(2010, 8, 2));
        EXPECT_EQ(picker(name).text(), "2010-8-2");
    }
}

TEST_F(DatePickers, PickingTheShownDateInTheSearchCalendarSearchesOnce)
{
    rt::DatePicker& search = picker("日期框2");
    search.setDateSilently(QDate(2009, 1, 24));
    QSignalSpy picked(&search, &rt::DatePicker::datePicked);
    pickInCalendar(search, {Qt::Key_Return});
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(box("查询编辑框").text(), "2009-1-24");
    EXPECT_EQ(listedTitles(), QStringList{"砚舟日记帮助"});

    // Another day picked: one search, not one for the move and one for the pick.
    pickInCalendar(search, {Qt::Key_Right, Qt::Key_Return});
    EXPECT_EQ(picked.count(), 2);
    EXPECT_EQ(box("查询编辑框").text(), "2009-1-25");
    EXPECT_EQ(list().rowCount(), 0);
}

}  // namespace
