#pragma once

#include "runtime/platform/Platform.h"

#include <QDialog>

class QLineEdit;
class QCheckBox;
class QLabel;

namespace rt {

// The editor's find dialog: a text, match case, and buttons for the next
// and the previous occurrence; it stays open until closed, and moves out
// of the way of a match it would cover.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(FindFunction find, QWidget* parent = nullptr);

private:
    void search(bool backwards);
    void keepClearOf(const QRect& match);

    FindFunction find_;
    QLineEdit* text_;
    QCheckBox* matchCase_;
    QLabel* status_;
};

}  // namespace rt
