/*
 * Checks rt::printPlainText by printing to an A4 PDF through QPrinter and reading the file back
 * with poppler's tools: the text layer, the page count and the embedded fonts.
 */
#include "ExternalTools.h"
#include "QtPrinters.h"

#include "runtime/printing/TextPrinting.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using printtest::pdfFonts;
using printtest::pdfPageCount;
using printtest::pdfText;

class TextPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!printtest::havePdfTools())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo, pdffonts) not installed";
        ASSERT_TRUE(dir_.isValid());
    }

    // Prints the text into a PDF file as it would go to a printer.
    QString printToPdf(const QString& text)
    {
        const QString path = dir_.filePath("printed.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Uses EXPECT rather than ASSERT, so the path still comes back and the checks that follow
        // still run.
        EXPECT_TRUE(rt::printPlainText(printer, text));
        return path;
    }

private:
    QTemporaryDir dir_;
};

TEST_F(TextPrinting, TheHtmlSourceIsPrintedWithItsTagsInACjkFont)
{
    // The lines are split by \r\n, and each must appear in the text layer with its tags printed as
    // characters.
    const QString html = "<HTML><HEAD></HEAD>\r\n<BODY>\r\n<P>今天天气很好，我们去公园散步。</P>\r\n"
                         "<P><B>晚上</B>读书。</P></BODY></HTML>";
    const QString pdf = printToPdf(html);
    const QString text = pdfText(pdf);
    for (const char* line : {"<HTML><HEAD></HEAD>", "<BODY>", "<P>今天天气很好，我们去公园散步。</P>",
                             "<P><B>晚上</B>读书。</P></BODY></HTML>"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\nin:\n" << text.toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 1);
    const QString fonts = pdfFonts(pdf);
    EXPECT_TRUE(fonts.contains("CJK") || fonts.contains("WenQuanYi")) << fonts.toStdString();
}

// A long unbroken run (an address, a picture's data) wraps at the right
// margin instead of running off the paper, and a long text takes pages.
TEST_F(TextPrinting, LongLinesWrapAtTheMarginAndLongTextsTakeSeveralPages)
{
    // 40 pieces like picture07_ give a run of 400 characters with no space to break at.
    QString address = "<IMG src=\"http://example.com/";
    for (int i = 0; i < 40; ++i)
        address += QString("picture%1_").arg(i, 2, 10, QChar('0'));
    address += "end.gif\">";
    QString longChinese;
    // A run of 300 CJK characters; at least two printed lines must start with its opening.
    for (int i = 0; i < 30; ++i)
        longChinese += "一二三四五六七八九十";
    QString html = address + "\r\n" + longChinese + "\r\n";
    // 150 short paragraphs, which together with the runs above must fill at least three pages.
    for (int i = 1; i <= 150; ++i)
        html += QString("<P>第%1行</P>\r\n").arg(i);

    const QString pdf = printToPdf(html);
    const QStringList lines = pdfText(pdf).split('\n', Qt::SkipEmptyParts);
    EXPECT_GE(pdfPageCount(pdf), 3);

    // Every character of the long runs is on paper, spread over several lines.
    QString joined;
    int addressLines = 0;
    // The trimmed pieces joined back must equal the address, so wrapping neither drops nor adds
    // characters.
    for (const QString& line : lines)
        if (line.contains("picture") || line.contains("end.gif") || line.startsWith("<IMG")) {
            joined += line.trimmed();
            ++addressLines;
        }
    EXPECT_EQ(joined, address);
    EXPECT_GE(addressLines, 3);
    int chineseLines = 0;
    for (const QString& line : lines)
        chineseLines += line.startsWith("一二三");
    EXPECT_GE(chineseLines, 2);
    // The last paragraph on paper shows that nothing was lost at the end.
    EXPECT_TRUE(lines.contains("<P>第150行</P>"));
}

}  // namespace
