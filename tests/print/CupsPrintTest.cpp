#include "ExternalTools.h"
#include "PrintWindowFixture.h"
#include "PrivateCups.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinterInfo>
#include <QUuid>

namespace {

// All PDF files in a folder.
QStringList pdfFilesIn(const QString& folder)
{
    QStringList paths;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.pdf"}, QDir::Files))
        paths << file.absoluteFilePath();
    return paths;
}

// A real job through the real handlers: the diary prints to a cups-pdf queue
// of a private scheduler, and the PDF it makes holds the entry's HTML text.
class CupsPrinting : public PrintWindowFixture {
protected:
    void SetUp() override
    {
        if (!printtest::havePdfTools())
            GTEST_SKIP() << "poppler-utils not installed";
        if (auto why = cups_.start({"DiaryPDF", "DiaryDefault"}))
            GTEST_SKIP() << "no real printer here: " << why->toStdString();
        outFolder_ = PrivateCups::pdfFolder();
        outFolderExisted_ = QFileInfo::exists(outFolder_);
        before_ = pdfFilesIn(outFolder_);
        PrintWindowFixture::SetUp();
        platform().realPrinters = true;
    }

    void TearDown() override
    {
        if (outFolder_.isEmpty())
            return;  // skipped before the scheduler ran: nothing printed
        if (platform().printed.isEmpty())
            return;  // nothing sent: a new PDF is another test's, running beside this one
        for (const QString& path : pdfFilesIn(outFolder_))
            if (!before_.contains(path))
                QFile::remove(path);
        if (!outFolderExisted_)
            QDir().rmdir(outFolder_);  // only when empty: never anything of the user's
    }

    // The first PDF that was not there before the job, once it is complete.
    QString printedPdf(int timeoutMs)
    {
        if (!cups_.waitUntilIdle(timeoutMs))
            return {};
        for (const QString& path : pdfFilesIn(outFolder_))
            if (!before_.contains(path))
                return path;
        return {};
    }

    PrivateCups cups_;
    QString outFolder_;
    bool outFolderExisted_ = false;
    QStringList before_;
};

// The printout's Chinese glyphs carry no text after cups-pdf's PostScript
// round trip (TextPrintingTest reads them back from the program's own PDF);
// the tags and the Latin words are read back here.
TEST_F(CupsPrinting, AQueueOtherThanTheDefaultPrintsTheEntrysHtmlAndTheDefaultStays)
{
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), "DiaryDefault");
    const QString mark = QUuid::createUuid().toString(QUuid::Id128).left(12);
    click("超级按钮1");
    writeEntry("打印", QString("<P>今天天气很好 %1</P><P><B>evening</B> reading</P>").arg(mark));

    withPrintWindow([&](rt::Form& window) {
        QStringList listed = listedPrinters(window);
        listed.sort();
        EXPECT_EQ(listed, QStringList({"DiaryDefault", "DiaryPDF"}));
        EXPECT_EQ(window.control<QLabel>("标签3").text(), "DiaryDefault");
        choosePrinter(window, "DiaryPDF");
        startPrinting(window);
    });
    EXPECT_TRUE(platform().messages.isEmpty()) << platform().messageTexts().join(' ').toStdString();
    ASSERT_EQ(platform().printed.size(), 1);

    const QString pdf = printedPdf(90000);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF in " << outFolder_.toStdString() << "\n" << cups_.log().toStdString();
    const QString text = printtest::pdfText(pdf);
    for (const QString& expected : {QString("<BODY>"), mark + "</P>", QString("<P><B>evening</B> reading</P>")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\nin:\n" << text.toStdString();
    EXPECT_EQ(cups_.completedJobs("DiaryPDF"), 1);
    EXPECT_EQ(cups_.completedJobs("DiaryDefault"), 0) << "the job went to the chosen queue, not the default";
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), "DiaryDefault");
}

// A queue that refuses jobs ("not accepting jobs") gets nothing, and the
// user is told that the entry did not reach the printer.
TEST_F(CupsPrinting, AQueueThatRefusesJobsIsReported)
{
    ASSERT_TRUE(cups_.rejectJobs("DiaryPDF")) << cups_.log().toStdString();
    click("超级按钮1");
    writeEntry("打印", "<P>没有送到</P>");

    withPrintWindow([&](rt::Form& window) {
        choosePrinter(window, "DiaryPDF");
        startPrinting(window);
        EXPECT_FALSE(window.isDestroyed());
    });
    ASSERT_EQ(platform().messages.size(), 1);
    const rt::MessageBoxRequest& message = platform().messages.first();
    EXPECT_TRUE(message.text.contains("日记没有送到打印机“DiaryPDF”")) << message.text.toStdString();
    EXPECT_EQ(message.icon, rt::MsgIcon::Warning);
    EXPECT_TRUE(platform().printed.isEmpty());
    EXPECT_TRUE(cups_.waitUntilIdle(30000));
    EXPECT_EQ(cups_.completedJobs("DiaryPDF"), 0);
    EXPECT_EQ(cups_.completedJobs("DiaryDefault"), 0);
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), "DiaryDefault");
}

}  // namespace
