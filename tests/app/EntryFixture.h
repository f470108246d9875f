#pragma once

// A logged-in diary in a fresh folder, with the steps a person takes on the
// main window: click, type, pick from a pop-up menu, choose a list row.

#include "DiaryHarness.h"
#include "EditorDriver.h"
#include "QtPrinters.h"

#include "editor/HtmlEditor.h"
#include "runtime/Form.h"
#include "runtime/controls/DatePicker.h"
#include "runtime/controls/PictureBox.h"
#include "runtime/controls/ReportList.h"
#include "runtime/controls/RichEditBox.h"
#include "runtime/controls/Toolbar.h"
#include "store/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

class EntryFixture : public ::testing::Test {
protected:
    void SetUp() override { diary.startAndLogIn(); }

    rt::Form& main() { return diary.main(); }
    ScriptedPlatform& platform() { return diary.platform; }
    void click(const QString& button) { QTest::mouseClick(&main().control<QPushButton>(button), Qt::LeftButton); }
    void toolbar(int index)
    {
        QToolButton* button = main().control<rt::Toolbar>("工具条1").button(index);
        ASSERT_NE(button, nullptr) << index;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Picks an item of the tray menu 砚舟日记设置, as the tray icon pops it up.
    void trayMenu(const QString& item)
    {
        platform().menuChoices.push_back(item);
        main().popupMenu(platform(), "砚舟日记设置");
    }
    QLineEdit& box(const QString& name) { return main().control<QLineEdit>(name); }
    editor::HtmlEditor& editor() { return main().control<editor::HtmlEditor>("网页编辑框1"); }
    rt::ReportList& list() { return main().control<rt::ReportList>("超级列表框1"); }
    rt::PictureBox& picture(const QString& name) { return main().control<rt::PictureBox>(name); }
    QString shadow() { return main().control<rt::RichEditBox>("超级编辑框1").text(); }

    // A click into the text: the editor gets the focus the clipboard commands act on.
    void focusEditor()
    {
        editor().activateWindow();
        editor().setFocus();
        editor::test::runScript(editor(), "document.body.focus()");
    }
    // The pointer passes over the editor: its document goes to the shadow.
    void moveMouseOverEditor() { DiaryHarness::moveMouseOverEditor(main()); }
    // Presses a transparent label and picks `item` from the menu it pops up.
    void pick(const QString& label, const QString& item)
    {
        platform().menuChoices.push_back(item);
        main().fire(label, rt::Event::Pressed);
    }
    void pickEntryDate(const QDate& date) { main().control<rt::DatePicker>("日期框1").setDate(date); }
    void chooseRow(int row) { list().selectRow(row); }

    // Writes a new entry's title and body as a person would before 保存.
    void writeEntry(const QString& title, const QString& bodyHtml)
    {
        box("标题框").setText(title);
        editor().setDocumentHtml(bodyHtml);
        moveMouseOverEditor();
    }

    QStringList rowTexts(int row) { return {list().cell(row, 0), list().cell(row, 1), list().cell(row, 2)}; }
    QStringList listedTitles()
    {
        QStringList titles;
        for (int row = 0; row < list().rowCount(); ++row)
            titles << list().cell(row, 1);
        return titles;
    }

    // The stored row with that id, read through a connection of our own.
    QVariantMap storedEntry(qint64 id)
    {
        store::Database db;
        EXPECT_TRUE(db.open(diary.file("rj.fdb"), "admin", {}));
        const int rows = db.query("select * from rj where 编号=?", {id});
        QVariantMap entry;
        if (!db.atEnd(rows))
            for (const char* column : {"编号", "标题", "日期", "背景颜色", "内容", "表情", "天气"})
                entry[column] = db.field(rows, column);
        db.close(rows);
        return entry;
    }

    DiaryHarness diary;
};
