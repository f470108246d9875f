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

    // Titles and dates first go into their natural order. The second pass,
    // which sets the direction, sorts by the same keys, so it keeps that order
    // whole and only turns it round for a descending sort. By number, as the
    // Parts have it, titles that hold no number would tie and be reversed by
    // the insertion's tie rule (ascending: Z, time, B标题, abc, a); dates
    // read as numbers would let a text that is no date ("20120301") move
    // away from the other undated rows and scramble the dated ones.
    const SortKind naturalKind = column == 1 ? SortKindText : column == 2 ? SortKindDate : SortKindNumber;
    if (naturalKind != SortKindNumber) {
        const WaitCursor wait;
        sortListByColumn(rows, column, naturalKind, true, true, ticks);
    }

    for (int j = 0; j < list.columnCount(); ++j) {
        if (j != column)
            removeMarks(list, j);
    }

    QString title = list.columnTitle(column);
    if (title.contains(SortedAscendingMark)) {
        sortListByColumn(rows, column, naturalKind, true, false, ticks);
        title.replace(SortedAscendingMark, SortedDescendingMark);
    } else if (title.contains(SortedDescendingMark)) {
        sortListByColumn(rows, column, naturalKind, true, true, ticks);
        title.replace(SortedDescendingMark, SortedAscendingMark);
    } else {
        sortListByColumn(rows, column, naturalKind, true, false, ticks);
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
