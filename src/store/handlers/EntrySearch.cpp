#include "store/handlers/EntrySearch.h"

#include "diary/DiaryContext.h"
#include "runtime/Form.h"
#include "runtime/controls/DatePicker.h"
#include "store/DiaryDate.h"
#include "store/OneLineText.h"
#include "store/handlers/EntryList.h"

#include <QComboBox>
#include <QLineEdit>

namespace store {

namespace {

void searchEntries(diary::DiaryContext& diary)
{
    rt::Form& main = *diary.mainWindow();
    // Control characters cannot be typed into a title (they are never stored).
    const QString text = oneLineText(main.control<QLineEdit>("查询编辑框").text());
    if (text.isEmpty()) {
        diary.platform.messageBox(
            {QStringLiteral("请输入要查询的内容！"), QStringLiteral("提示"), rt::MsgIcon::Stop, rt::MsgButtons::Ok});
        return;
    }
    const QComboBox& category = main.control<QComboBox>("组合框3");
    const int index = category.currentIndex();
    // The column is one of the combo's own items, never typed text; the
    // search text is bound, with % and _ keeping their wildcard meaning.
    const QString column = category.itemText(index);
    const bool pattern = index >= 1 && index <= 3;
    const QString sql = QStringLiteral("select 编号,标题,日期 from rj where ") + column +
                        (pattern ? QStringLiteral(" like ?") : QStringLiteral("=?"));
    const QString value = pattern ? '%' + text + '%' : text;
    const std::optional<ScopedRecordSet> rows = queryListRows(diary, sql, {value});
    if (rows)
        fillEntryList(diary);
}

void onSearchDateChanged(diary::DiaryContext& diary)
{
    rt::Form& main = *diary.mainWindow();
    main.control<QComboBox>("组合框3").setCurrentIndex(2);
    main.control<QLineEdit>("查询编辑框").setText(formatDiaryDate(main.control<rt::DatePicker>("日期框2").date()));
    searchEntries(diary);
}

}  // namespace

void registerEntrySearchHandlers(diary::DiaryContext& diary)
{
    diary.handlers.add("searchEntries", [&diary] { searchEntries(diary); });
    diary.handlers.add("onSearchDateChanged", [&diary] { onSearchDateChanged(diary); });
}

}  // namespace store
