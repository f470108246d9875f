#pragma once

// The main window's 打 印 opens the print window modally; these steps act
// on it while its modal loop runs, as a person would.

#include "EntryFixture.h"
#include "forms/PrintWindowView.h"

#include <QListWidget>

#include <functional>

class PrintWindowFixture : public EntryFixture {
protected:
    // Clicks 打 印, runs `whileOpen` on the print window, then closes it with
    // its close box. Returns when the click's handler has returned.
    void withPrintWindow(const std::function<void(rt::Form&)>& whileOpen)
    {
        bool opened = false;
        diary.whenWindowShows("PrintWindow", [&](rt::Form& window) {
            opened = true;
            whileOpen(window);
            window.close();
        });
        click("超级按钮2");
        EXPECT_TRUE(opened);
    }

    static QListWidget& printerList(rt::Form& window) { return forms::PrintWindowView(window).printers; }

    static QStringList listedPrinters(rt::Form& window)
    {
        QStringList names;
        for (int row = 0; row < printerList(window).count(); ++row)
            names << printerList(window).item(row)->text();
        return names;
    }

    // A click on the printer's row of the list.
    static void choosePrinter(rt::Form& window, const QString& name)
    {
        QListWidget& list = printerList(window);
        const QList<QListWidgetItem*> items = list.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(items.first()).center());
    }

    static void startPrinting(rt::Form& window)
    {
        QTest::mouseClick(&window.control<QPushButton>("超级按钮1"), Qt::LeftButton);
    }
};
