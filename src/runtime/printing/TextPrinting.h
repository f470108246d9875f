#pragma once

// Plain text on paper: the printer's pages with margins, a CJK font, lines
// wrapped at the margins (also inside long words such as addresses) and as
// many pages as the text needs.

#include <QString>

class QPrinter;

namespace rt {

// Lays the text out on the printer's pages and prints it; false when the
// printer reports an error.
bool printPlainText(QPrinter& printer, const QString& text);

// Sends the text straight to the named installed printer; the system's
// default printer is left as it is. False when there is no such printer,
// its queue does not accept jobs, or the job fails or is refused.
bool printTextOn(const QString& printerName, const QString& text);

}  // namespace rt
