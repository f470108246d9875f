#pragma once

class QFileDialog;

namespace rt {

// Qt's file dialog writes sizes and dates in the desktop's language, not in
// the program's: this shows them in the program's locale, in columns wide
// enough for them.
void showColumnsInProgramLocale(QFileDialog& dialog);

}  // namespace rt
