#pragma once

// The main-window controls that hold the entry being read or written.

class QLineEdit;

namespace rt {
class DatePicker;
class Form;
class PictureBox;
class ReportList;
class RichEditBox;
}  // namespace rt

namespace editor {
class HtmlEditor;
}

namespace diary {
class DiaryContext;
}

namespace store {

struct EntryForm {
    explicit EntryForm(const diary::DiaryContext& diary);

    QLineEdit& title;              // 标题框
    rt::DatePicker& datePicker;    // 日期框1
    QLineEdit& dateText;           // 日期框, the DiaryDateText that is stored
    QLineEdit& musicPath;          // 编辑框1
    QLineEdit& entryId;            // 编辑框3, 编号 of the entry last loaded
    rt::RichEditBox& contentShadow;  // 超级编辑框1
    editor::HtmlEditor& editor;    // 网页编辑框1
    rt::PictureBox& mood;          // 图片框1
    rt::PictureBox& weather;       // 图片框2
    rt::ReportList& list;          // 超级列表框1

private:
    EntryForm(const rt::Form& main, editor::HtmlEditor& mainEditor);
};

}  // namespace store
