#include "runtime/controls/DatePicker.h"

#include <QCalendarWidget>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace rt {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(QDate::currentDate(), parent)
{
    setLocale(QLocale(QLocale::Chinese, QLocale::China));
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-M-d"));
    // Qt reads a press on the text field of a drop-down date edit as one on
    // a spin box's down button: without buttons, a press only focuses.
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Not WheelFocus: a wheel turned over the picker must not take the focus.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QDateEdit::dateChanged, this, &DatePicker::announcePick);
    // A click on the date already shown changes nothing, yet it is a pick.
    QCalendarWidget* calendar = calendarWidget();
    calendar->installEventFilter(this);
    const auto pickedInCalendar = [this] {
        if (!pickAnnounced_)
            announcePick();
    };
    connect(calendar, &QCalendarWidget::clicked, this, pickedInCalendar);
    connect(calendar, &QCalendarWidget::activated, this, pickedInCalendar);
}

void DatePicker::setDateSilently(const QDate& date)
{
    const QSignalBlocker blocker(this);
    setDate(date);
}

void DatePicker::announcePick()
{
    pickAnnounced_ = true;
    emit datePicked();
}

void DatePicker::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();  // it goes on to what lies below
        return;
    }
    QDateEdit::wheelEvent(event);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == calendarWidget() && event->type() == QEvent::Show)
        pickAnnounced_ = false;
    return QDateEdit::eventFilter(watched, event);
}

}  // namespace rt
