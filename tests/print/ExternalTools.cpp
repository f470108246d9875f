/*
 * Runs external programs for the printing tests within a time limit. pdfText, pdfPageCount and
 * pdfFonts pass poppler's tools through runTool and use its output, which includes standard error.
 */
#include "ExternalTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace printtest {

ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun run;
    // A run counts as finished only if it ended within the time and did not crash; otherwise the
    // process is killed and given 5 s more to end, and exitCode and output are still read.
    run.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

bool havePdfTools()
{
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return false;
    return true;
}

QString pdfText(const QString& pdfPath)
{
    return runTool("pdftotext", {"-q", "-enc", "UTF-8", pdfPath, "-"}).output;
}

int pdfPageCount(const QString& pdfPath)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption)
            .match(runTool("pdfinfo", {pdfPath}).output);
    // Gives 0 when pdfinfo printed no line starting with "Pages:", e.g. when it could not read the
    // file or never ran.
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

QString pdfFonts(const QString& pdfPath)
{
    return runTool("pdffonts", {pdfPath}).output;
}

}  // namespace printtest
