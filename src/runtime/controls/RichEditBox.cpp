/*
 * Keeps text and a caret as plain values; the frame itself only draws a styled panel.
 */
#include "runtime/controls/RichEditBox.h"

namespace rt {

RichEditBox::RichEditBox(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
}

void RichEditBox::setText(const QString& text)
{
    text_ = text;
    // A new text puts the caret back at the start.
    caret_ = 0;
}

void RichEditBox::setSelectionStart(int position)
{
    caret_ = qBound(0, position, int(text_.size()));
}

void RichEditBox::setSelectedText(const QString& text)
{
    text_.insert(caret_, text);
    // Inserting "ab" at caret 3 leaves the caret at 5.
    caret_ += int(text.size());
}

}  // namespace rt
