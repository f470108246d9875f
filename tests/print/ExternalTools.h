#pragma once

// Programs the printing tests run: poppler's tools to read back what was
// printed, and CUPS's own commands.

#include <QString>
#include <QStringList>

namespace printtest {

struct ToolRun {
    bool finished = false;  // false: it could not start or ran past its time
    int exitCode = -1;
    QString output;         // standard output and error together
    bool succeeded() const { return finished && exitCode == 0; }
};

// Runs a program and waits at most `timeoutMs`; one that takes longer is killed.
ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs = 30000);

// True when pdftotext, pdfinfo and pdffonts are installed.
bool havePdfTools();
// The text of the PDF, page after page.
QString pdfText(const QString& pdfPath);
int pdfPageCount(const QString& pdfPath);
// The names of the fonts the PDF uses.
QString pdfFonts(const QString& pdfPath);

}  // namespace printtest
