/*
 * Runs poppler's tools on a PDF and returns only their standard output. pdfText returns it as it
 * is, pdfFonts returns it whole, and pdfPageCount parses the page count from it.
 */
#include "PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace printtest {

bool havePdfTools()
{
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return false;
    return true;
}

QString runPdfTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool still running after 30 s is killed and yields an empty text, so pdfPageCount then
    // gives 0.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& pdfPath)
{
    return runPdfTool("pdftotext", {"-enc", "UTF-8", pdfPath, "-"});
}

int pdfPageCount(const QString& pdfPath)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption)
            .match(runPdfTool("pdfinfo", {pdfPath}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

QString pdfFonts(const QString& pdfPath)
{
    return runPdfTool("pdffonts", {pdfPath});
}

}  // namespace printtest
