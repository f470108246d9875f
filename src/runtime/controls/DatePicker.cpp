#include "runtime/controls/DatePicker.h"

#include <QSignalBlocker>

namespace rt {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(QDate::currentDate(), parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    connect(this, &QDateEdit::dateChanged, this, [this] { emit datePicked(); });
}

void DatePicker::setDateSilently(const QDate& date)
{
    const QSignalBlocker blocker(this);
    setDate(date);
}

}  // namespace rt
