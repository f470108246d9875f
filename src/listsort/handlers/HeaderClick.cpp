#include "listsort/handlers/HeaderClick.h"

#include "diary/DiaryContext.h"
#include "forms/MainWindowNames.h"
#include "listsort/ListSort.h"
#include "listsort/handlers/ReportListRows.h"
#include "runtime/Form.h"
#include "runtime/controls/ReportList.h"

#include <QGuiApplication>

namespace listsort {

namespace {

const QString SortedDescendingMark = QStringLiteral("↑");
const QString SortedAscendingMark = QStringLiteral("↓");

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void removeMarks(rt::ReportList& list, int column)
{
    list.setColumnTitle(column, list.columnTitle(column).remove(SortedAscendingMark));
    list.setColumnTitle(column, list.columnTitle(column).remove(SortedDescendingMark));
}

}  // namespace

void onEntryListHeaderClicked(diary::DiaryContext& diary, int column)
{
    rt::ReportList& list = diary.mainWindow()->control<rt::ReportList>(forms::main::EntryList);
    ReportListRows rows(list);
    const TickCount ticks = [&diary] { return diary.platform.tickCount(); };

    // Titles and dates first go into their natural order; the second pass
    // then keeps it where its keys tie and only sets the direction.
    if (column == 1 || column == 2) {
        const WaitCursor wait;
        sortListByColumn(rows, column, column == 1 ? SortKindText : SortKindDate, true, true, ticks);
    }

    for (int j = 0; j < list.columnCount(); ++j) {
        if (j != column)
            removeMarks(list, j);
    }

    // Dates keep their date value in the pass that sets the direction: read
    // as numbers, a text that is no date ("20120301", "2012-13-45") would
    // move away from the other undated rows and scramble the dated ones.
    const SortKind directionKind = column == 2 ? SortKindDate : SortKindNumber;
    QString title = list.columnTitle(column);
    if (title.contains(SortedAscendingMark)) {
        sortListByColumn(rows, column, directionKind, true, false, ticks);
        title.replace(SortedAscendingMark, SortedDescendingMark);
    } else if (title.contains(SortedDescendingMark)) {
        sortListByColumn(rows, column, directionKind, true, true, ticks);
        title.replace(SortedDescendingMark, SortedAscendingMark);
    } else {
        sortListByColumn(rows, column, directionKind, true, false, ticks);
        title += SortedDescendingMark;
    }
    list.setColumnTitle(column, title);
}

void registerHeaderClickHandlers(diary::DiaryContext& diary)
{
    diary.handlers.add("onEntryListHeaderClicked",
                       [&diary](const rt::EventArgs& args) { onEntryListHeaderClicked(diary, args.index); });
}

}  // namespace listsort
