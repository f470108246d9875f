/*
 * Binds each reference of an EntryForm to a main-window control, found by its name in forms::main,
 * and to the main HTML editor. The public constructor takes the window and editor from the context
 * and hands them to the private one. Since every member is a reference, a form must not outlive
 * those controls.
 */
#include "store/handlers/EntryForm.h"

#include "diary/DiaryContext.h"
#include "forms/MainWindowNames.h"
#include "runtime/Form.h"
#include "runtime/controls/DatePicker.h"
#include "runtime/controls/PictureBox.h"
#include "runtime/controls/ReportList.h"
#include "runtime/controls/RichEditBox.h"

#include <QLineEdit>

namespace store {

EntryForm::EntryForm(const diary::DiaryContext& diary) : EntryForm(*diary.mainWindow(), diary.mainEditor()) {}

EntryForm::EntryForm(const rt::Form& main, editor::HtmlEditor& mainEditor)
    : title(main.control<QLineEdit>(forms::main::Title)),
      datePicker(main.control<rt::DatePicker>(forms::main::DatePicker)),
      dateText(main.control<QLineEdit>(forms::main::DateText)),
      musicPath(main.control<QLineEdit>(forms::main::MusicPath)),
      entryId(main.control<QLineEdit>(forms::main::EntryId)),
      contentShadow(main.control<rt::RichEditBox>(forms::main::ContentShadow)),
      editor(mainEditor),
      mood(main.control<rt::PictureBox>(forms::main::Mood)),
      weather(main.control<rt::PictureBox>(forms::main::Weather)),
      list(main.control<rt::ReportList>(forms::main::EntryList))
{
}

}  // namespace store
