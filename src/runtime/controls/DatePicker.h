#pragma once

#include <QDateEdit>

namespace rt {

// A date picker with a drop-down calendar, showing dates as the diary
// writes them ("2010-8-2"). Dates set by the program do not raise the
// changed event: only the user's picks do, and every pick in the calendar
// does, also of the date already shown. The wheel changes the date only
// while the picker has the keyboard focus.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);
    void setDateSilently(const QDate& date);

signals:
    void datePicked();

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announcePick();

    // Whether the calendar's current opening has raised the changed event yet.
    bool pickAnnounced_ = false;
};

}  // namespace rt
