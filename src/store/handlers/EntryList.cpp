/*
 * Keeps the diary list and the entry form in step with table rj on the main window's connection.
 * Queries go through queryDiary into the record set named by diary.globals.entryRecordSet, and
 * fillEntryList reads that set by name, so a caller must keep the returned ScopedRecordSet alive
 * until the fill ends. Only a diary file that cannot be read stops a refresh or a load, with a
 * message, before the list or the form is touched. The registered handlers drive refresh,
 * selection, a new entry and the picker's date.
 */
#include "store/handlers/EntryList.h"

#include "diary/DiaryContext.h"
#include "editor/BackgroundMusic.h"
#include "editor/HtmlEditor.h"
#include "editor/MoodWeatherPictures.h"
#include "runtime/Form.h"
#include "runtime/controls/DatePicker.h"
#include "runtime/controls/PictureBox.h"
#include "runtime/controls/ReportList.h"
#include "store/Database.h"
#include "store/DiaryDate.h"
#include "store/handlers/EntryForm.h"
#include "store/handlers/EntryStatements.h"

#include <QDateTime>
#include <QLineEdit>

namespace store {

namespace {

Database& mainDatabase(diary::DiaryContext& diary)
{
    return diary.database(*diary.mainWindow());
}

// Shown in a Stop box by queryDiary: the first when a list query fails, the second when one entry
// cannot be read.
const QString ListUnreadable = QStringLiteral("日记文件正忙或已损坏，暂时无法读取。\n列表保持原样，请稍后再试。");
const QString EntryUnreadable = QStringLiteral("这篇日记无法读取：日记文件正忙或已损坏。");

void setDefaultPictures(EntryForm& form)
{
    form.mood.setPictureBytes(editor::defaultMoodPicture());
    form.weather.setPictureBytes(editor::defaultWeatherPicture());
}

// The stored date text follows the picker, so 24 January 2009 gives "2009-1-24".
void takeDateFromPicker(EntryForm& form)
{
    form.dateText.setText(formatDiaryDate(form.datePicker.date()));
}

// An empty 编号 leaves no row for the modify's update to reach, so it reports failure instead of
// rewriting the entry loaded before.
void onNewButtonClicked(diary::DiaryContext& diary)
{
    EntryForm form(diary);
    form.entryId.clear();
    form.datePicker.setDateSilently(QDate::currentDate());
    takeDateFromPicker(form);
    form.title.clear();
    form.editor.setDocumentHtml(QString());
    setDefaultPictures(form);
    form.editor.setBrowseMode(false);
    form.musicPath.clear();
}

// A query on the main window's connection that says `trouble`, and gives
// nothing, when the diary file cannot be read.
std::optional<ScopedRecordSet> queryDiary(diary::DiaryContext& diary, const QString& sql, const QVariantList& values,
                                          const QString& trouble)
{
    Database& db = mainDatabase(diary);
    ScopedRecordSet rows(db, diary.globals.entryRecordSet, sql, values);
    // A statement the engine rejects also gives no handle, but with another failure kind, and it
    // still comes back as an empty set; only a file failure is refused.
    if (rows.handle() == Database::NoRecordSet && db.lastFailure() == Database::Failure::File) {
        diary.platform.messageBox({trouble, QStringLiteral("提示"), rt::MsgIcon::Stop, rt::MsgButtons::Ok});
        return std::nullopt;
    }
    return rows;
}

}  // namespace

std::optional<ScopedRecordSet> queryListRows(diary::DiaryContext& diary, const QString& sql, const QVariantList& values)
{
    return queryDiary(diary, sql, values, ListUnreadable);
}

// The reset waits for a successful query, and `rows` stays held across fillEntryList, which reads
// the set through entryRecordSet.
void refreshEntryList(diary::DiaryContext& diary)
{
    const std::optional<ScopedRecordSet> rows = queryListRows(diary, statements::ListRows);
    if (!rows)
        return;
    resetEntryForm(diary);
    fillEntryList(diary);
}

// Leaves 编号 and the picker alone; the date text is taken from the picker again.
void resetEntryForm(diary::DiaryContext& diary)
{
    EntryForm form(diary);
    form.title.clear();
    form.editor.setDocumentHtml(QString());
    form.musicPath.clear();
    setDefaultPictures(form);
    takeDateFromPicker(form);
}

void fillEntryList(diary::DiaryContext& diary)
{
    Database& db = mainDatabase(diary);
    const int rows = diary.globals.entryRecordSet;
    rt::ReportList& list = EntryForm(diary).list;
    // Updates stay off while the rows are rebuilt. The first column is the 1-based position (1, 2,
    // 3 for three entries), and each row's value is its 编号, which loading and deleting read back.
    list.setUpdatesEnabled(false);
    list.clearRows();
    db.firstRow(rows);
    for (int n = 0; !db.atEnd(rows); ++n, db.nextRow(rows)) {
        const int row = list.appendRow(QString::number(n + 1), db.field(rows, "编号").toLongLong());
        list.setCell(row, 1, db.field(rows, "标题").toString());
        list.setCell(row, 2, db.field(rows, "日期").toString());
    }
    list.setUpdatesEnabled(true);
}

void loadSelectedEntry(diary::DiaryContext& diary)
{
    EntryForm form(diary);
    const int selected = form.list.currentRow();
    if (selected < 0)
        return;
    const std::optional<ScopedRecordSet> read =
        queryDiary(diary, statements::EntryById, {form.list.itemValue(selected)}, EntryUnreadable);
    if (!read) {
        // Nothing of the entry before may stay: a modify would rewrite it.
        form.entryId.clear();
        resetEntryForm(diary);
        return;
    }
    Database& db = mainDatabase(diary);
    const int rows = read->handle();
    db.firstRow(rows);
    if (db.atEnd(rows))
        return;  // deleted by another copy of the program meanwhile
    form.title.setText(db.field(rows, "标题").toString());
    form.entryId.setText(db.field(rows, "编号").toString());
    form.dateText.setText(db.field(rows, "日期").toString());
    // 背景颜色 holds the background-music path, which is played just below.
    form.musicPath.setText(db.field(rows, "背景颜色").toString());
    form.editor.setDocumentHtml(db.field(rows, "内容").toString());
    form.mood.setPictureBytes(db.field(rows, "表情").toByteArray());
    form.weather.setPictureBytes(db.field(rows, "天气").toByteArray());
    form.editor.setBrowseMode(true);
    editor::playBackgroundMusic(diary.platform, form.musicPath.text(), 100);
    // The picker shows today again; the loaded date stays in 日期框.
    form.datePicker.setDateSilently(QDate::currentDate());
}

void setStartupEntryDefaults(diary::DiaryContext& diary)
{
    EntryForm form(diary);
    setDefaultPictures(form);
    takeDateFromPicker(form);
}

void registerEntryListHandlers(diary::DiaryContext& diary)
{
    rt::Handlers& h = diary.handlers;
    h.add("refreshEntryList", [&diary] { refreshEntryList(diary); });
    // Both a selection and a double click load the entry.
    h.add("onEntryListItemSelected", [&diary] { loadSelectedEntry(diary); });
    h.add("onEntryListDoubleClicked", [&diary] { loadSelectedEntry(diary); });
    h.add("onNewButtonClicked", [&diary] { onNewButtonClicked(diary); });
    // Keeps the date text in step with the picker on each change it reports.
    h.add("onEntryDateChanged", [&diary] {
        EntryForm form(diary);
        takeDateFromPicker(form);
    });
}

}  // namespace store
