#pragma once

#include "runtime/Platform.h"

#include <QDialog>

class QLineEdit;
class QCheckBox;
class QLabel;

namespace rt {

// The editor's find dialog: a text, match case, and buttons for the next
// and the previous occurrence; it stays open until closed.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(std::function<bool(const FindQuery&)> find, QWidget* parent = nullptr);

private:
    void search(bool backwards);

    std::function<bool(const FindQuery&)> find_;
    QLineEdit* text_;
    QCheckBox* matchCase_;
    QLabel* status_;
};

}  // namespace rt
