// The real platform's dialogs, opened as the handlers open them: over the
// active window, in Chinese, and leaving no file outside the program folder.
#include "runtime/qt/FindDialog.h"
#include "runtime/qt/QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDirIterator>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QSettings>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace rt {
namespace {

// Every caption a dialog shows: its title, labels and buttons.
QStringList captionsOf(QWidget& dialog)
{
    QStringList captions{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        captions << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        captions << button->text();
    return captions;
}

class QtPlatformDialogs : public ::testing::Test {
protected:
    // Where Qt would put its own settings file if nothing kept it away. Qt
    // reads the place once per process, so it is one folder for the suite.
    static void SetUpTestSuite()
    {
        configHome = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", configHome->path().toUtf8());
    }

    static void TearDownTestSuite()
    {
        qunsetenv("XDG_CONFIG_HOME");
        delete configHome;
    }

    void SetUp() override
    {
        platform = std::make_unique<QtPlatform>(programFolder.path());
        main.resize(600, 400);
        main.move(300, 200);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    // Runs `action` on the dialog as soon as it is the active modal one, then closes it.
    void whenDialogShows(std::function<void(QDialog&)> action, bool accept = false)
    {
        auto* poll = new QTimer(&main);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, action, accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->deleteLater();
            poll->stop();
            action(*dialog);
            accept ? dialog->accept() : dialog->reject();
        });
        poll->start(10);
    }

    static inline QTemporaryDir* configHome = nullptr;
    QTemporaryDir programFolder;
    std::unique_ptr<QtPlatform> platform;
    QWidget main;
};

struct DialogCase {
    const char* name;
    std::function<void(Platform&)> open;
    const char* caption;  // one caption it shows in Chinese
};

TEST_F(QtPlatformDialogs, OpenOverTheActiveWindowAndSpeakChinese)
{
    const DialogCase cases[] = {
        {"colour", [](Platform& p) { p.colorDialog(); }, "基本颜色(&B)"},
        {"font", [](Platform& p) { p.fontDialog(); }, "选择字体"},
        {"open file", [](Platform& p) { p.openFileDialog({"*.mp3|*.mp3", {}, {}, {}}); }, "查找范围："},
        {"save file", [](Platform& p) { p.saveFileDialog({"*.doc|*.doc", {}, {}, {}}); }, "查找范围："},
        {"input box", [](Platform& p) { p.inputBox("请输入字体大小", "提示", "3"); }, "取消"},
        {"hyperlink", [](Platform& p) { p.hyperlinkDialog("http://"); }, "确定"},
        {"message box", [](Platform& p) { p.messageBox({"问", "提示", MsgIcon::Question, MsgButtons::YesNo}); },
         "是(&Y)"},
        {"find", [](Platform& p) { p.findDialog([](const FindQuery&) { return std::nullopt; }); }, "查找下一个"},
    };
    for (const DialogCase& dialogCase : cases) {
        QWidget* parent = nullptr;
        QStringList captions;
        whenDialogShows([&](QDialog& dialog) {
            parent = dialog.parentWidget();
            captions = captionsOf(dialog);
        });
        dialogCase.open(*platform);
        EXPECT_EQ(parent, &main) << dialogCase.name;
        EXPECT_TRUE(captions.contains(QString::fromUtf8(dialogCase.caption)))
            << dialogCase.name << ": " << captions.join(" / ").toStdString();
    }
}

// Custom colours added in one colour dialog are gone in the next, and
// neither they nor the file dialog's history land in ~/.config.
TEST_F(QtPlatformDialogs, ColourDialogStartsFreshAndNothingIsWrittenOutsideTheProgramFolder)
{
    whenDialogShows(
        [](QDialog& dialog) {
            static_cast<QColorDialog&>(dialog).setCurrentColor(Qt::red);
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->text().contains(QStringLiteral("自定义颜色")))
                    button->click();
            }
            ASSERT_EQ(QColorDialog::customColor(0), QColor(Qt::red));
        },
        true);
    EXPECT_EQ(platform->colorDialog(), QColor(Qt::red));

    QColor firstCustom;
    whenDialogShows([&](QDialog&) { firstCustom = QColorDialog::customColor(0); });
    EXPECT_EQ(platform->colorDialog(), std::nullopt);
    EXPECT_EQ(firstCustom, QColor(Qt::white));

    // The file dialog's history names the user's files: its file is the owner's alone.
    const mode_t umaskBefore = ::umask(022);
    whenDialogShows([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText(programFolder.filePath("a.doc"));
    }, true);
    EXPECT_EQ(platform->saveFileDialog({"*.doc|*.doc", programFolder.path(), {}, {}}),
              programFolder.filePath("a.doc"));
    EXPECT_TRUE(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName().startsWith(programFolder.path()));
    platform.reset();
    ::umask(umaskBefore);
    const QFileInfo history(programFolder.filePath("QtProject.conf"));
    EXPECT_GT(history.size(), 0);
    EXPECT_EQ(history.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner);

    QStringList outside;
    for (QDirIterator it(configHome->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        outside << it.next();
    EXPECT_TRUE(outside.isEmpty()) << outside.join(", ").toStdString();
}


// The narrowest message boxes ("修改失败", "日记保存成功") show their title
// whole: a box is at least as wide as its title in the title bar's bold font
// beside the frame's icon and three buttons as wide as Windows draws them.
TEST_F(QtPlatformDialogs, AMessageBoxIsWideEnoughForItsTitleAndTheFramesButtons)
{
    const MessageBoxRequest requests[] = {
        {"修改失败", "提示", MsgIcon::Information, MsgButtons::Ok},
        {"日记保存成功", "提示", MsgIcon::Information, MsgButtons::Ok},
        {"是", {}, MsgIcon::None, MsgButtons::Ok},  // the program's name as the title
        {"删除吗？", "确认删除这篇日记", MsgIcon::Question, MsgButtons::YesNo},
    };
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    for (const MessageBoxRequest& request : requests) {
        QString title;
        int width = 0;
        QStringList texts;
        whenDialogShows([&](QDialog& dialog) {
            title = dialog.windowTitle();
            width = dialog.width();
            texts = captionsOf(dialog);
            if (qEnvironmentVariableIsSet("DIARY_SCREENSHOTS"))
                dialog.grab().save(qEnvironmentVariable("DIARY_SCREENSHOTS") + "/message-" + request.text + ".png");
        });
        platform->messageBox(request);
        ASSERT_FALSE(title.isEmpty()) << request.text.toStdString();
        EXPECT_TRUE(texts.contains(request.text)) << texts.join(" / ").toStdString();
        const int frameButtons = 3 * 46 + 32;
        EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(title) + frameButtons)
            << request.text.toStdString() << ", title " << title.toStdString();
    }
}

// At the size the file dialogs open with, every column shows whole: the
// date column (the last) holds its longest date, time included, inside the
// list, with room left for a vertical scroll bar.
TEST_F(QtPlatformDialogs, FileDialogsShowTheWholeModificationTime)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    for (const char* name : {"a.doc", "长的文件名字.doc"}) {
        QFile file(programFolder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const auto check = [&](QDialog& dialog) {
        auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        for (int wait = 0; wait < 200 && details->model()->rowCount(details->rootIndex()) < 2; ++wait)
            QTest::qWait(25);  // the folder is read in the background
        ASSERT_GE(details->model()->rowCount(details->rootIndex()), 2);
        const QHeaderView* header = details->header();
        const int dateColumn = 3;
        ASSERT_EQ(header->model()->headerData(dateColumn, Qt::Horizontal).toString(), "修改日期");
        QStringList dates{QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat)};
        for (int row = 0; row < details->model()->rowCount(details->rootIndex()); ++row)
            dates << details->model()->index(row, dateColumn, details->rootIndex()).data().toString();
        const int margin = 2 * (details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, details) + 1);
        const int scrollBar = details->verticalScrollBar()->isVisible()
                                  ? 0
                                  : details->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, details);
        const int start = header->sectionViewportPosition(dateColumn);
        for (const QString& date : dates) {
            ASSERT_TRUE(date.contains(':')) << date.toStdString();
            const int needed = details->fontMetrics().horizontalAdvance(date) + margin;
            EXPECT_GE(header->sectionSize(dateColumn), needed) << date.toStdString();
            EXPECT_LE(start + needed, details->viewport()->width() - scrollBar)
                << date.toStdString() << ": the list is " << details->viewport()->width() << " wide";
        }
        for (int column = 0; column < header->count(); ++column)
            EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                      details->viewport()->width() - scrollBar)
                << column;
        if (qEnvironmentVariableIsSet("DIARY_SCREENSHOTS"))
            dialog.grab().save(qEnvironmentVariable("DIARY_SCREENSHOTS") + "/file-dialog.png");
    };
    whenDialogShows(check);
    platform->openFileDialog({"*.doc|*.doc", programFolder.path(), {}, {}});
    whenDialogShows(check);
    platform->saveFileDialog({"*.doc|*.doc", programFolder.path(), {}, "日记.doc"});
    QLocale::setDefault(before);
}

// Music makes GStreamer list its plug-ins; that list is kept in the
// program folder too, not in ~/.cache.
TEST(QtPlatformFiles, MusicLeavesNothingInTheUsersCache)
{
    QTemporaryDir programFolder;
    QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", cacheHome.path().toUtf8());
    {
        QtPlatform platform(programFolder.path());
        platform.playMusic(QString(), 1);
    }
    qunsetenv("XDG_CACHE_HOME");
    QStringList written;
    for (QDirIterator it(cacheHome.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        written << it.next();
    EXPECT_TRUE(written.isEmpty()) << written.join(", ").toStdString();
}

// A match that the dialog covers makes the dialog move out of its way.
TEST(FindDialogPlace, MovesAsideFromAMatchItWouldCover)
{
    QRect match;
    FindDialog dialog([&](const FindQuery&) -> std::optional<QRect> { return match; });
    dialog.move(300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    match = QRect(dialog.frameGeometry().center(), QSize(60, 16));
    dialog.findChild<QLineEdit*>()->setText(QStringLiteral("日记"));
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("查找下一个"))
            button->click();
    }
    EXPECT_FALSE(dialog.frameGeometry().intersects(match));
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
}

}  // namespace
}  // namespace rt
