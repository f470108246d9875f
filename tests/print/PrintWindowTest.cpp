/*
 * Tests the print window against the fake platform. Each test sets the platform's printers,
 * default printer and messages, opens the window through withPrintWindow, and acts on it while it
 * is modal. It then checks what the platform recorded as printed or shown in message boxes. The
 * printers listed are those the platform reports at each opening.
 */
#include "PrintWindowFixture.h"

#include "runtime/controls/NonVisual.h"

#include <QLabel>

namespace {

// The prompt for a missing choice, kept so it can be told apart from the report of a failed job.
const QString ChooseAPrinter = QStringLiteral("请选择输出的打印机！");

class PrintWindow : public PrintWindowFixture {
protected:
    // Three printers with PDF as the default, set after the fixture's own SetUp so each test
    // starts from them.
    void SetUp() override
    {
        PrintWindowFixture::SetUp();
        platform().printers = {"HP LaserJet", "PDF", "办公室打印机"};
        platform().defaultPrinter = "PDF";
    }
};

TEST_F(PrintWindow, OpensFromItsDefinitionAndListsThePrintersAfreshAtEachOpening)
{
    withPrintWindow([&](rt::Form& window) {
        EXPECT_EQ(window.windowTitle(), "日记打印");
        // Size and a fixed border come from the form's definition: minimum equals maximum, with a
        // close box but no minimize or maximize box.
        EXPECT_EQ(window.size(), QSize(311, 242));
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "a fixed border";
        EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(window.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(window.isModal());
        EXPECT_EQ(printerList(window).geometry(), QRect(4, 40, 296, 72));
        EXPECT_EQ(window.control<QPushButton>("超级按钮1").text(), "开始打印");
        EXPECT_EQ(window.control<QLabel>("透明标签1").text(), "提示：先选择打印机再打印");
        window.control<rt::PrinterObject>("打印机1");

        // The list shows the platform's printers in the platform's order, and 标签3 shows the
        // default printer's name.
        EXPECT_EQ(listedPrinters(window), platform().printers);
        EXPECT_EQ(window.control<QLabel>("标签3").text(), "PDF");
    });
    // The names read at this opening are also kept in the globals.
    EXPECT_EQ(*diary.context().globals.printerNames, platform().printers);

    // A printer added and the default changed between two openings.
    platform().printers = {"PDF", "新打印机"};
    platform().defaultPrinter = "新打印机";
    // The second opening must read the platform again, so the new printer and the new default
    // appear instead of what the first opening showed.
    withPrintWindow([&](rt::Form& window) {
        EXPECT_EQ(listedPrinters(window), QStringList({"PDF", "新打印机"}));
        EXPECT_EQ(window.control<QLabel>("标签3").text(), "新打印机");
    });
    EXPECT_EQ(*diary.context().globals.printerNames, QStringList({"PDF", "新打印机"}));
    // After the close the form object is freed, and the main window still lives.
    EXPECT_EQ(diary.context().window("PrintWindow"), nullptr) << "closed and freed";
    EXPECT_TRUE(diary.context().mainWindowAlive());
}

// The printers and the default printer's name all show: no control covers
// another, each lies inside the window, and each label's text fits.
TEST_F(PrintWindow, TheDefaultPrinterShowsClearOfTheList)
{
    platform().defaultPrinter = "办公室打印机";
    withPrintWindow([&](rt::Form& window) {
        QList<QWidget*> shown;
        // Only direct children visible in the window are checked. Each is checked against the
        // window's rect and, pair by pair with j > i, against every other; each label must have
        // room for its text's size hint.
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(&window))
                shown << child;
        // At least six children are required, so a form with too few visible controls fails here
        // instead of passing the checks below.
        ASSERT_GE(shown.size(), 6);
        for (int i = 0; i < shown.size(); ++i) {
            const QString name = shown[i]->objectName();
            EXPECT_TRUE(window.rect().contains(shown[i]->geometry())) << name.toStdString();
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << name.toStdString() << " and " << shown[j]->objectName().toStdString();
            if (const auto* label = qobject_cast<QLabel*>(shown[i])) {
                EXPECT_LE(label->sizeHint().width(), label->width()) << name.toStdString();
            }
        }
        EXPECT_EQ(window.control<QLabel>("标签2").text(), "当前默认打印机：");
        EXPECT_EQ(window.control<QLabel>("标签3").text(), "办公室打印机");
    });
}

// A default printer's name too long for its label is cut in the middle,
// so it still reads as that printer, and shows whole on hover.
TEST_F(PrintWindow, ALongDefaultPrinterNameIsCutInTheMiddleAndShowsWholeOnHover)
{
    // The name is meant to be too long for 标签3, with a distinct start and end to check that both
    // survive the cut.
    const QString longName = "办公室激光打印机_HP_LaserJet_Pro_M404dn_彩色双面_二楼";
    platform().printers << longName;
    platform().defaultPrinter = longName;
    withPrintWindow([&](rt::Form& window) {
        const QLabel& label = window.control<QLabel>("标签3");
        const QString shown = label.text();
        EXPECT_NE(shown, longName);
        EXPECT_TRUE(shown.startsWith("办公室激光打印机")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith("二楼")) << shown.toStdString();
        // U+2026 is the ellipsis placed where the middle was cut. The shortened text must fit both
        // the label's contents rect and its size hint.
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width());
        EXPECT_LE(label.sizeHint().width(), label.width());
        EXPECT_FALSE(label.wordWrap()) << "one line, never the first words alone";
        // The tooltip holds the whole name; for a name that fits, it equals the shown text.
        EXPECT_EQ(label.toolTip(), longName);
        // DIARY_SCREENSHOTS names a folder to save a picture of the window in; without it nothing
        // is saved.
        if (qEnvironmentVariableIsSet("DIARY_SCREENSHOTS"))
            window.grab().save(qEnvironmentVariable("DIARY_SCREENSHOTS") + "/print-window.png");
    });

    // A name that fits shows whole.
    platform().defaultPrinter = "PDF";
    withPrintWindow([&](rt::Form& window) {
        EXPECT_EQ(window.control<QLabel>("标签3").text(), "PDF");
        EXPECT_EQ(window.control<QLabel>("标签3").toolTip(), "PDF");
    });
}

TEST_F(PrintWindow, WithoutAChosenPrinterItOnlyAsksForOne)
{
    const struct {
        const char* what;
        QStringList printers;
        bool focusTheList;  // the list makes its first row current, but nothing is chosen
    } cases[] = {
        {"no printer installed", {}, false},
        {"printers, none chosen", {"HP LaserJet", "PDF"}, false},
        {"the list has the focus, none chosen", {"HP LaserJet", "PDF"}, true},
    };
    // Each case resets printers and messages. Clicking with no row chosen must give exactly the
    // prompt and leave the list as it was, whether the list is empty, unfocused, or focused with a
    // current row.
    for (const auto& c : cases) {
        platform().printers = c.printers;
        platform().messages.clear();
        withPrintWindow([&](rt::Form& window) {
            if (c.focusTheList) {
                window.activateWindow();
                printerList(window).setFocus();
            }
            startPrinting(window);
            EXPECT_EQ(listedPrinters(window), c.printers) << c.what;
        });
        ASSERT_EQ(platform().messages.size(), 1) << c.what;
        const rt::MessageBoxRequest& message = platform().messages.first();
        EXPECT_EQ(message.text, ChooseAPrinter) << c.what;
        // The prompt is a bare box: no title, no icon, and only an OK button.
        EXPECT_EQ(message.title, QString()) << c.what;
        EXPECT_EQ(message.icon, rt::MsgIcon::None) << c.what;
        EXPECT_EQ(message.buttons, rt::MsgButtons::Ok) << c.what;
    }
    // No case sent a job.
    EXPECT_TRUE(platform().printed.isEmpty());
}

// What is printed is the editor's HTML source, read at the click, saved or not.
TEST_F(PrintWindow, PrintsTheEditorsHtmlAsItIsAtTheClickOnTheChosenPrinter)
{
    click("超级按钮1");
    writeEntry("春游", "<P>今天<B>晴</B>，去公园。</P>");
    QStringList htmlAtClicks;
    withPrintWindow([&](rt::Form& window) {
        choosePrinter(window, "HP LaserJet");
        // The editor's HTML is captured just before each click, and each job must pair the chosen
        // printer with exactly that text.
        htmlAtClicks << editor().documentHtml().value();
        startPrinting(window);

        // Edited while the window is open, then printed on the default printer.
        editor().setDocumentHtml("<P>改过的<I>日记</I></P>");
        choosePrinter(window, "PDF");
        // This read comes after the edit, so the second job must carry the edited HTML, not the
        // text the window opened with.
        htmlAtClicks << editor().documentHtml().value();
        startPrinting(window);
        EXPECT_FALSE(window.isDestroyed()) << "the window stays open after a job";
        // Printing, on the default printer or another, leaves both the shown default and the
        // platform's default unchanged.
        EXPECT_EQ(window.control<QLabel>("标签3").text(), "PDF");
    });
    ASSERT_EQ(platform().printed.size(), 2);
    EXPECT_EQ(platform().printed[0], qMakePair(QString("HP LaserJet"), htmlAtClicks[0]));
    EXPECT_EQ(platform().printed[1], qMakePair(QString("PDF"), htmlAtClicks[1]));
    EXPECT_TRUE(htmlAtClicks[0].contains("<BODY>")) << htmlAtClicks[0].toStdString();
    EXPECT_TRUE(htmlAtClicks[0].contains("<P>今天<B>晴</B>，去公园。</P>")) << htmlAtClicks[0].toStdString();
    EXPECT_TRUE(htmlAtClicks[1].contains("<P>改过的<I>日记</I></P>")) << htmlAtClicks[1].toStdString();
    EXPECT_EQ(platform().defaultPrinter, "PDF");
    EXPECT_TRUE(platform().messages.isEmpty()) << platform().messageTexts().join(' ').toStdString();
    // The entry was printed but never saved, so the list stays empty.
    EXPECT_EQ(list().rowCount(), 0) << "nothing was saved";
}

TEST_F(PrintWindow, APrinterThatFailsIsReportedAndTheWindowStaysOpen)
{
    withPrintWindow([&](rt::Form& window) {
        // The row is still listed, but the platform no longer knows the printer, so the job fails.
        platform().printers.removeAll("HP LaserJet");  // unplugged after the window opened
        choosePrinter(window, "HP LaserJet");
        startPrinting(window);
        EXPECT_FALSE(window.isDestroyed());
    });
    EXPECT_TRUE(platform().printed.isEmpty());
    ASSERT_EQ(platform().messages.size(), 1);
    // The failure message names the printer and is not the choose-a-printer prompt.
    EXPECT_TRUE(platform().messages.first().text.contains("HP LaserJet"))
        << platform().messages.first().text.toStdString();
    EXPECT_NE(platform().messages.first().text, ChooseAPrinter);
}

}  // namespace
