#include "DiaryHarness.h"
#include "SkinTestSupport.h"

#include "forms/Forms.h"
#include "forms/SkinWindowView.h"
#include "runtime/controls/ColorPicker.h"
#include "runtime/controls/NonVisual.h"
#include "runtime/core/IniFile.h"
#include "runtime/core/WholeFile.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace skintest;

namespace {

const QString Saved = QStringLiteral("皮肤设置成功！下次启动全部生效！");
const QString NoPicture = QStringLiteral("选择图片失败！！");

// A logged-in diary; open() runs the skin window modally and acts on it
// as a person would while it is open.
class SkinWindowTest : public ::testing::Test {
protected:
    void SetUp() override { diary.startAndLogIn(); }

    rt::Form& main() { return diary.main(); }
    ScriptedPlatform& platform() { return diary.platform; }

    // Opens the window from the label 皮肤设置 and runs `act` in it; returns
    // whether the window was gone (destroyed) once `act` was done.
    bool open(const std::function<void(rt::Form&)>& act)
    {
        bool destroyed = false;
        diary.whenWindowShows("SkinWindow", [&](rt::Form& window) {
            act(window);
            destroyed = window.isDestroyed();
            if (!destroyed)
                window.close();
        });
        main().fire("透明标签7", rt::Event::Pressed);
        return destroyed;
    }

    static rt::ColorPicker& picker(rt::Form& w) { return forms::SkinWindowView(w).framePicker; }
    static QLineEdit& path(rt::Form& w) { return forms::SkinWindowView(w).picturePath; }
    static QComboBox& mode(rt::Form& w) { return forms::SkinWindowView(w).pictureMode; }
    static void click(rt::Form& w, const QString& button)
    {
        QTest::mouseClick(&w.control<QPushButton>(button), Qt::LeftButton);
    }
    // The user picks an item of the picture-mode box.
    static void chooseMode(rt::Form& w, int index)
    {
        mode(w).setCurrentIndex(index);
        emit mode(w).activated(index);
    }

    QString key(const QString& k) { return rt::readIniValue(diary.file("Skin.ini"), "history", k, "<absent>"); }

    DiaryHarness diary;
};

TEST_F(SkinWindowTest, OpensWithTheStoredSettingsFromEitherOpener)
{
    struct Shown {
        QColor color;
        QString path;
        int mode = -2;
        QString startFolder;
        QSize size;
        QString caption;
    };
    auto read = [this](Shown& shown) {
        return [this, &shown](rt::Form& w) {
            shown = {picker(w).color(), path(w).text(), mode(w).currentIndex(),
                     w.control<rt::FileDialogObject>("通用对话框1").startFolder, w.size(), w.windowTitle()};
        };
    };
    Shown fromLabel;
    open(read(fromLabel));
    EXPECT_EQ(fromLabel.color, QColor(247, 249, 244));  // 16054775
    EXPECT_EQ(fromLabel.path, "C:\\Program Files\\1\\皮肤图片\\0.jpg");
    EXPECT_EQ(fromLabel.mode, 3);
    EXPECT_EQ(fromLabel.startFolder, diary.folder());
    EXPECT_EQ(fromLabel.size, QSize(265, 226));
    EXPECT_EQ(fromLabel.caption, "背景皮肤修改");

    // Without Skin.ini: black, "0" and no mode; the window creates no file.
    ASSERT_TRUE(QFile::remove(diary.file("Skin.ini")));
    Shown fromMenu;
    diary.whenWindowShows("SkinWindow", [&](rt::Form& w) {
        read(fromMenu)(w);
        w.close();
    });
    platform().menuChoices.push_back("皮肤设置");
    main().popupMenu(platform(), "砚舟日记设置");
    EXPECT_EQ(fromMenu.color, QColor(0, 0, 0));
    EXPECT_EQ(fromMenu.path, "0");
    EXPECT_EQ(fromMenu.mode, -1);
    EXPECT_FALSE(QFile::exists(diary.file("Skin.ini")));
}

// Every change shows on the main window at once; nothing is written until
// 保存设置, and closing with the close box keeps the preview for this run.
TEST_F(SkinWindowTest, ChangesPreviewOnTheMainWindowWithoutWritingTheFile)
{
    const QByteArray before = rt::readWholeFile(diary.file("Skin.ini")).value();
    const QByteArray green = pngBytes(Qt::green);
    ASSERT_TRUE(rt::writeFileWhole(diary.file("绿.png"), green));
    const QColor otherColor(10, 20, 30);
    QList<QColor> mainColors;
    bool otherControlsKept = false;
    const bool destroyed = open([&](rt::Form& w) {
        platform().colorAnswers.push_back(otherColor);
        click(w, "颜色选择器1");
        mainColors = frameColors(main());
        otherControlsKept = !main().control<QWidget>("保存按钮").autoFillBackground();
        chooseMode(w, 1);
        platform().openFileAnswers.push_back(diary.file("绿.png"));
        click(w, "超级按钮3");
        EXPECT_EQ(path(w).text(), diary.file("绿.png"));
    });
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(platform().colorDialogStarts, QList<QColor>{QColor(247, 249, 244)});
    EXPECT_EQ(mainColors, all(otherColor));
    EXPECT_TRUE(otherControlsKept);
    EXPECT_EQ(main().pictureMode(), rt::PictureMode::Tile);
    EXPECT_EQ(main().backgroundPictureBytes(), green);
    EXPECT_EQ(rt::readWholeFile(diary.file("Skin.ini")).value(), before);
    ASSERT_EQ(platform().fileDialogs.size(), 1);
    EXPECT_EQ(platform().fileDialogs[0].filter, "*.jpg,*.gif,*.png|*.jpg;*.gif;*.png|所有文件|*.*");
    EXPECT_EQ(platform().fileDialogs[0].startFolder, diary.folder());
    EXPECT_TRUE(platform().messages.isEmpty());
}

// A cancelled dialog empties the path and says so; the picture stays. A file
// that is no picture is named in a message and the picture stays too.
TEST_F(SkinWindowTest, PictureDialogCancelledOrUnreadable)
{
    const QByteArray shown = main().backgroundPictureBytes();
    ASSERT_TRUE(rt::writeFileWhole(diary.file("note.txt"), "words"));
    QString pathAfterCancel = "unchanged";
    QByteArray pictureAfterCancel;
    open([&](rt::Form& w) {
        click(w, "超级按钮3");  // cancelled
        pathAfterCancel = path(w).text();
        pictureAfterCancel = main().backgroundPictureBytes();
        platform().openFileAnswers.push_back(diary.file("note.txt"));
        click(w, "超级按钮3");
    });
    EXPECT_EQ(pathAfterCancel, "");
    EXPECT_EQ(pictureAfterCancel, shown);
    ASSERT_EQ(platform().messages.size(), 2);
    EXPECT_EQ(platform().messages[0].text, NoPicture);
    EXPECT_EQ(platform().messages[0].icon, rt::MsgIcon::None);
    EXPECT_EQ(platform().messages[0].title, "");
    EXPECT_TRUE(platform().messages[1].text.contains("note.txt")) << platform().messages[1].text.toStdString();
    EXPECT_EQ(platform().messages[1].title, "提示");
    EXPECT_EQ(platform().messages[1].icon, rt::MsgIcon::Warning);
    EXPECT_EQ(main().backgroundPictureBytes(), shown);
}

TEST_F(SkinWindowTest, SaveWritesAllThreeKeysReportsAndCloses)
{
    const bool destroyed = open([&](rt::Form& w) {
        platform().colorAnswers.push_back(QColor(255, 0, 0));
        click(w, "颜色选择器1");
        chooseMode(w, 2);
        path(w).setText("D:\\typed but never previewed.jpg");
        click(w, "超级按钮1");
    });
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(platform().messageTexts(), QStringList{Saved});
    EXPECT_EQ(platform().messages[0].icon, rt::MsgIcon::None);
    EXPECT_EQ(key("1"), "255");
    EXPECT_EQ(key("2"), "D:\\typed but never previewed.jpg");
    EXPECT_EQ(key("3"), "居中");
    EXPECT_EQ(main().backgroundPictureBytes(), resource(forms::DefaultBackgroundPicture));

    // Straight after opening without a file: "0", "0" and an empty mode.
    ASSERT_TRUE(QFile::remove(diary.file("Skin.ini")));
    EXPECT_TRUE(open([&](rt::Form& w) { click(w, "超级按钮1"); }));
    EXPECT_EQ(rt::readWholeFile(diary.file("Skin.ini")).value(), gbk("[history]\r\n1=0\r\n2=0\r\n3=\r\n"));
}

// A save that cannot write says so and leaves the window open to try again.
TEST_F(SkinWindowTest, AFailedSaveIsReportedAndTheWindowStays)
{
    ASSERT_TRUE(QFile::remove(diary.file("Skin.ini")));
    ASSERT_TRUE(QDir(diary.folder()).mkdir("Skin.ini"));
    const bool destroyed = open([&](rt::Form& w) { click(w, "超级按钮1"); });
    EXPECT_FALSE(destroyed);
    ASSERT_EQ(platform().messages.size(), 1);
    EXPECT_NE(platform().messages[0].text, Saved);
    EXPECT_TRUE(platform().messages[0].text.contains("Skin.ini")) << platform().messages[0].text.toStdString();
}

}  // namespace
