#pragma once

#include <QDateEdit>

namespace rt {

// A date picker with a drop-down calendar. Dates set by the program do not
// raise the changed event: only the user's picks do.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);
    void setDateSilently(const QDate& date);

signals:
    void datePicked();
};

}  // namespace rt
