#include "store/handlers/EntrySearch.h"

#include "diary/DiaryContext.h"
#include "runtime/Form.h"
#include "runtime/controls/DatePicker.h"
#include "forms/MainWindowControls.h"
#include "store/DiaryDate.h"
#include "store/OneLineText.h"
#include "store/handlers/EntryList.h"
#include "store/handlers/EntryStatements.h"

namespace store {

namespace {

void searchEntries(diary::DiaryContext& diary)
{
    const forms::MainWindowControls main(*diary.mainWindow());
    // Control characters cannot be typed into a title (they are never stored).
    const QString text = oneLineText(main.searchText.text());
    if (text.isEmpty()) {
        diary.platform.messageBox(
            {QStringLiteral("请输入要查询的内容！"), QStringLiteral("提示"), rt::MsgIcon::Stop, rt::MsgButtons::Ok});
        return;
    }
    const QComboBox& category = main.searchCategory;
    const int index = category.currentIndex();
    // The column is one of the combo's own items, never typed text; the
    // search text is bound, with % and _ keeping their wildcard meaning.
    const QString column = category.itemText(index);
    const bool pattern = index >= 1 && index <= 3;
    const QString sql = statements::searchEntries(column, pattern);
    const QString value = pattern ? '%' + text + '%' : text;
    const std::optional<ScopedRecordSet> rows = queryListRows(diary, sql, {value});
    if (rows)
        fillEntryList(diary);
}

void onSearchDateChanged(diary::DiaryContext& diary)
{
    const forms::MainWindowControls main(*diary.mainWindow());
    main.searchCategory.setCurrentIndex(2);
    main.searchText.setText(formatDiaryDate(main.searchDate.date()));
    searchEntries(diary);
}

}  // namespace

void registerEntrySearchHandlers(diary::DiaryContext& diary)
{
    diary.handlers.add("searchEntries", [&diary] { searchEntries(diary); });
    diary.handlers.add("onSearchDateChanged", [&diary] { onSearchDateChanged(diary); });
}

}  // namespace store
