#pragma once

#include <QFrame>
#include <QString>

namespace rt {

// A multi-line text holder with the find, selection start and selected text
// that the program edits it through. It keeps its text exactly as given
// (CR LF included), which a text document would not.
class RichEditBox : public QFrame {
    Q_OBJECT
public:
    explicit RichEditBox(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    // Position of the first occurrence, -1 when there is none.
    int findText(const QString& needle) const { return text_.indexOf(needle); }
    int selectionStart() const { return caret_; }
    // Puts the caret at `position`, clamped to the text, with nothing selected.
    void setSelectionStart(int position);
    // Inserts at the caret and moves the caret behind the insert.
    void setSelectedText(const QString& text);

private:
    QString text_;
    int caret_ = 0;
};

}  // namespace rt
