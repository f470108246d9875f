#include "runtime/printing/TextPrinting.h"

#include <QFont>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextOption>

#include <cups/cups.h>

namespace rt {

namespace {

// Mono: the text is mostly markup, which reads better in even columns.
// WenQuanYi first: text copied out of a PDF printout comes out as the same
// characters (Noto CJK's shared glyphs turn some into radicals, 气 into ⽓).
QFont printFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("Noto Sans Mono CJK SC"),
                      QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    return font;
}

// CR LF and lone CR end lines, as LF does.
QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The CUPS queue behind an installed printer's name ("queue" or
// "queue/instance"): whether it takes jobs now. A queue told to refuse them
// (cupsreject, "not accepting jobs") drops every job, and Qt does not say so.
// A queue CUPS does not describe is left to the job itself.
bool queueAcceptsJobs(const QString& printerName)
{
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return true;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || qstrcmp(accepting, "false") != 0;
    cupsFreeDests(1, dest);
    return accepts;
}

// Qt hands the finished job to CUPS on this thread and drops CUPS's answer;
// CUPS keeps it as the thread's last error. Its success codes lie below
// IPP_STATUS_REDIRECTION_OTHER_SITE.
bool cupsTookTheJob()
{
    return cupsLastError() < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

}  // namespace

bool printPlainText(QPrinter& printer, const QString& text)
{
    QTextDocument document;
    document.setDefaultFont(printFont());
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(withLineFeeds(text));
    // With no page size of its own the document takes the printer's page,
    // with 2 cm margins, breaks it into pages and numbers them.
    document.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

bool printTextOn(const QString& printerName, const QString& text)
{
    if (printerName.isEmpty() || QPrinterInfo::printerInfo(printerName).isNull())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    if (printer.printerName() != printerName)
        return false;
    if (!queueAcceptsJobs(printerName))
        return false;
    printer.setDocName(QStringLiteral("砚舟日记本"));
    return printPlainText(printer, text) && cupsTookTheJob();
}

}  // namespace rt
