#include "store/handlers/EntryForm.h"

#include "editor/HtmlEditor.h"
#include "runtime/Form.h"
#include "runtime/controls/DatePicker.h"
#include "runtime/controls/PictureBox.h"
#include "runtime/controls/ReportList.h"
#include "runtime/controls/RichEditBox.h"

#include <QLineEdit>

namespace store {

EntryForm::EntryForm(const rt::Form& main)
    : title(main.control<QLineEdit>("标题框")),
      datePicker(main.control<rt::DatePicker>("日期框1")),
      dateText(main.control<QLineEdit>("日期框")),
      musicPath(main.control<QLineEdit>("编辑框1")),
      entryId(main.control<QLineEdit>("编辑框3")),
      contentShadow(main.control<rt::RichEditBox>("超级编辑框1")),
      editor(main.control<editor::HtmlEditor>("网页编辑框1")),
      mood(main.control<rt::PictureBox>("图片框1")),
      weather(main.control<rt::PictureBox>("图片框2")),
      list(main.control<rt::ReportList>("超级列表框1"))
{
}

}  // namespace store
