#pragma once

#include "forms/PrintWindowNames.h"
#include "runtime/Form.h"

#include <QLabel>
#include <QListWidget>

namespace forms {

// The print window's controls, by what they hold.
struct PrintWindowView {
    explicit PrintWindowView(const rt::Form& window)
        : printers(window.control<QListWidget>(print::Printers)),
          defaultPrinter(window.control<QLabel>(print::DefaultPrinter))
    {
    }

    QListWidget& printers;  // 列表框1
    QLabel& defaultPrinter;  // 标签3, the default printer's name
};

}  // namespace forms
