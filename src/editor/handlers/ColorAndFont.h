#pragma once

// The commands that ask for a value before they format the selection.

namespace rt {
class Platform;
}

namespace editor {

class HtmlEditor;

// The colour dialog's answer as a Windows colour value (red in the low
// byte), or -1 when cancelled. No colour is preset and none is remembered.
int chooseColor(rt::Platform& platform);

void applyTextColor(rt::Platform& platform, HtmlEditor& editor);
void applyTextBackground(rt::Platform& platform, HtmlEditor& editor);
void applyFontSize(rt::Platform& platform, HtmlEditor& editor);
void applyFontName(rt::Platform& platform, HtmlEditor& editor);

}  // namespace editor
