// On a desktop in another language the program still writes as one Chinese
// program: its dates and numbers, and the captions of Qt's own dialogs.
#include "DiaryHarness.h"

#include "app/ProgramMain.h"
#include "runtime/Form.h"

#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ChineseLocale, DatesAndDialogCaptionsAreChineseWhateverTheDesktop)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DiaryHarness diary;
    const QDateTime modified(QDate(2023, 12, 14), QTime(10, 5, 25));
    QLocale locale;
    QString longDate, shortDateTime, folderKind;
    diary.whenLoginShows([&](rt::Form& login) {
        locale = QLocale();
        longDate = QLocale().toString(modified.date(), QLocale::LongFormat);
        shortDateTime = QLocale().toString(modified, QLocale::ShortFormat);
        // The kind column of the file dialog.
        folderKind = QFileIconProvider().type(QFileInfo(diary.folder()));
        QTest::mouseClick(&login.control<QPushButton>("超级按钮2"), Qt::LeftButton);
    });
    EXPECT_EQ(app::programMain(diary.platform, diary.folder()), 0);

    EXPECT_EQ(locale, QLocale(QLocale::Chinese, QLocale::China));
    EXPECT_EQ(longDate, "2023年12月14日星期四");
    EXPECT_EQ(shortDateTime, "2023/12/14 10:05");
    EXPECT_EQ(folderKind, "文件夹");
}

}  // namespace
