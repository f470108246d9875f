#include "print/handlers/PrintWindow.h"

#include "diary/DiaryContext.h"
#include "editor/HtmlEditor.h"
#include "forms/Forms.h"
#include "forms/PrintWindowView.h"
#include "runtime/Form.h"

#include <QLabel>

namespace print {

namespace {

rt::Form& printWindow(const diary::DiaryContext& diary)
{
    return *diary.window(QStringLiteral("PrintWindow"));
}

// The row the user selected, or -1. The current row alone is no choice: the
// list makes its first row current as soon as it takes the focus.
int selectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

// A long name is cut in its middle, so its start and its end both show
// (a cut after its first words would read as another printer); the whole
// name shows on hover.
void showPrinterName(QLabel& label, const QString& name)
{
    label.setWordWrap(false);
    label.setText(label.fontMetrics().elidedText(name, Qt::ElideMiddle, label.contentsRect().width()));
    label.setToolTip(name);
}

void onPrintButtonClicked(diary::DiaryContext& diary)
{
    diary.runModalWindow(diary.createWindow(forms::printWindow()));
}

void onPrintWindowCreated(diary::DiaryContext& diary)
{
    diary.globals.printerNames = diary.platform.printerNames();
    const forms::PrintWindowView view(printWindow(diary));
    for (const QString& name : *diary.globals.printerNames)
        view.printers.addItem(name);
    showPrinterName(view.defaultPrinter, diary.platform.defaultPrinterName());
}

// The job goes to the chosen printer itself: the system's default printer,
// shared by every program, is never changed for it.
void onStartPrintButtonClicked(diary::DiaryContext& diary)
{
    const int row = selectedRow(forms::PrintWindowView(printWindow(diary)).printers);
    const QStringList& names = *diary.globals.printerNames;
    if (row < 0 || row >= names.size()) {
        diary.platform.messageBox({QStringLiteral("请选择输出的打印机！"), {}, rt::MsgIcon::None, rt::MsgButtons::Ok});
        return;
    }
    const std::optional<QString> html = diary.mainEditor().documentHtmlFor(QStringLiteral("日记没有打印。"));
    if (!html)
        return;
    if (!diary.platform.printText(names[row], *html))
        diary.platform.messageBox({QStringLiteral("日记没有送到打印机“%1”，请检查打印机后再试。").arg(names[row]),
                                   QStringLiteral("提示"), rt::MsgIcon::Warning, rt::MsgButtons::Ok});
}

}  // namespace

void registerPrintHandlers(diary::DiaryContext& diary)
{
    rt::Handlers& h = diary.handlers;
    h.add("onPrintButtonClicked", [&diary] { onPrintButtonClicked(diary); });
    h.add("onPrintWindowCreated", [&diary] { onPrintWindowCreated(diary); });
    h.add("onStartPrintButtonClicked", [&diary] { onStartPrintButtonClicked(diary); });
}

}  // namespace print
