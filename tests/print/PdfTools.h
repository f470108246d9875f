#pragma once

// poppler's command-line tools, to read back what was printed.

#include <QString>
#include <QStringList>

namespace printtest {

// True when pdftotext, pdfinfo and pdffonts are installed.
bool havePdfTools();
// The output of a tool run on a PDF file (bounded to 30 s), or an empty text.
QString runPdfTool(const QString& tool, const QStringList& arguments);
// The text of the PDF, page after page.
QString pdfText(const QString& pdfPath);
int pdfPageCount(const QString& pdfPath);
// The names of the fonts the PDF uses.
QString pdfFonts(const QString& pdfPath);

}  // namespace printtest
