#include "runtime/printing/TextPrinting.h"

#include <QFont>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextOption>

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
    printer.setDocName(QStringLiteral("砚舟日记本"));
    return printPlainText(printer, text);
}

}  // namespace rt
