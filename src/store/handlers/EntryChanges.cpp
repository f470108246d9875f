#include "store/handlers/EntryChanges.h"

#include "diary/DiaryContext.h"
#include "editor/HtmlEditor.h"
#include "runtime/Form.h"
#include "runtime/controls/DatePicker.h"
#include "runtime/controls/PictureBox.h"
#include "runtime/controls/ReportList.h"
#include "runtime/controls/RichEditBox.h"
#include "runtime/platform/Messages.h"
#include "store/Database.h"
#include "store/DiaryDate.h"
#include "store/OneLineText.h"
#include "store/handlers/EntryForm.h"
#include "store/handlers/EntryList.h"
#include "store/handlers/EntryStatements.h"
#include "store/ScopedRecordSet.h"

#include <QLineEdit>

#include <optional>

namespace store {

namespace {

const QString SaveFailed = QStringLiteral("日记保存失败");

// The title column holds 255 characters. A longer title is refused whole,
// never stored cut; the form keeps it to be shortened.
bool titleFitsItsColumn(diary::DiaryContext& diary, const QString& title)
{
    constexpr qsizetype TitleColumnLength = 255;
    const qsizetype length = title.toUcs4().size();
    if (length <= TitleColumnLength)
        return true;
    rt::showInfo(diary.platform, QStringLiteral("标题太长：最多%1个字，现在有%2个字。").arg(TitleColumnLength).arg(length));
    return false;
}

// Every value is bound, so a title or path with an apostrophe saves as typed.
// Only a stored entry leaves the form: after a failure the user tries again.
bool insertEntry(diary::DiaryContext& diary, EntryForm& form)
{
    const bool saved = diary.database(*diary.mainWindow())
                           .execute(statements::InsertEntry,
                                    {oneLineText(form.title.text()), form.dateText.text(), form.musicPath.text(),
                                     form.contentShadow.text(), form.mood.pictureBytes(),
                                     form.weather.pictureBytes()});
    rt::showInfo(diary.platform, saved ? QStringLiteral("日记保存成功") : SaveFailed);
    if (saved) {
        form.contentShadow.setText(QString());
        form.title.clear();
    }
    return saved;
}

// Nothing when the file cannot be read: the insert would only wait again.
std::optional<bool> titleAlreadyStored(diary::DiaryContext& diary, const QString& title)
{
    Database& db = diary.database(*diary.mainWindow());
    const ScopedRecordSet titles(db, diary.globals.entryRecordSet, statements::AllTitles);
    if (db.lastFailure() == Database::Failure::File)
        return std::nullopt;
    const int rows = titles.handle();
    bool found = false;
    for (db.firstRow(rows); !found && !db.atEnd(rows); db.nextRow(rows))
        found = db.field(rows, "标题").toString() == title;
    return found;
}

void onSaveButtonClicked(diary::DiaryContext& diary)
{
    EntryForm form(diary);
    // What the editor shows now, not as of the pointer's last move over it.
    const std::optional<QString> content = form.editor.documentHtmlFor(QStringLiteral("日记未保存。"));
    if (!content)
        return;
    form.contentShadow.setText(*content);
    const QString title = oneLineText(form.title.text());
    if (title.isEmpty() || form.contentShadow.text().isEmpty()) {
        rt::showInfo(diary.platform, QStringLiteral("请检查日记标题和内容是否写好！"));
        form.contentShadow.setText(QString());
        return;
    }
    if (!titleFitsItsColumn(diary, title))
        return;
    const std::optional<bool> sameTitle = titleAlreadyStored(diary, title);
    if (!sameTitle) {
        rt::showInfo(diary.platform, SaveFailed);
        return;
    }
    // The question ends the save: Yes stores the form as it stands, date text
    // included (an entry loaded and saved again under its title keeps its own
    // date, not the picker's), and nothing is refreshed: the editor keeps the
    // text, and the new row shows at the next refresh.
    if (*sameTitle) {
        const rt::MsgResult answer = diary.platform.messageBox(
            {QStringLiteral("日记标题，是否要添加？"), QStringLiteral("询问"), rt::MsgIcon::Question,
             rt::MsgButtons::YesNo});
        if (answer == rt::MsgResult::Yes)
            insertEntry(diary, form);
        return;
    }
    form.dateText.setText(formatDiaryDate(form.datePicker.date()));
    if (insertEntry(diary, form))
        refreshEntryList(diary);
}

void onModifyButtonClicked(diary::DiaryContext& diary)
{
    EntryForm form(diary);
    if (form.list.currentRow() < 0)
        return;
    const QString title = oneLineText(form.title.text());
    const std::optional<QString> content = form.editor.documentHtmlFor(QStringLiteral("日记未修改。"));
    if (!content)
        return;
    if (title.isEmpty() || content->isEmpty()) {
        rt::showInfo(diary.platform, QStringLiteral("标题或内容忘写了！"));
        return;
    }
    if (!titleFitsItsColumn(diary, title))
        return;
    Database& db = diary.database(*diary.mainWindow());
    // A modify that reaches no row (no entry loaded, or deleted meanwhile) failed.
    const bool modified =
        db.execute(statements::UpdateEntry,
                   {title, form.dateText.text(), form.musicPath.text(), *content, form.entryId.text()}) &&
        db.changes() > 0;
    rt::showInfo(diary.platform, modified ? QStringLiteral("修改成功") : QStringLiteral("修改失败"));
    if (modified)
        refreshEntryList(diary);
}

void onDeleteButtonClicked(diary::DiaryContext& diary)
{
    EntryForm form(diary);
    const int selected = form.list.currentRow();
    if (selected < 0)
        return;
    const rt::MsgResult answer = diary.platform.messageBox(
        {QStringLiteral("真要删除这条记录吗？"), QStringLiteral("提示"), rt::MsgIcon::Question, rt::MsgButtons::OkCancel});
    if (answer != rt::MsgResult::Ok)
        return;
    diary.database(*diary.mainWindow())
        .execute(statements::DeleteEntry, {form.list.itemValue(selected)});
    refreshEntryList(diary);
}

}  // namespace

void registerEntryChangeHandlers(diary::DiaryContext& diary)
{
    rt::Handlers& h = diary.handlers;
    h.add("onSaveButtonClicked", [&diary] { onSaveButtonClicked(diary); });
    h.add("onModifyButtonClicked", [&diary] { onModifyButtonClicked(diary); });
    h.add("onDeleteButtonClicked", [&diary] { onDeleteButtonClicked(diary); });
}

}  // namespace store
