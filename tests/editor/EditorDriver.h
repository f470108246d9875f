#pragma once

// Drives an editor the way a person would: caret, selection, keys. Used by
// the editor's own tests and by the tests of the main window's handlers.

#include "editor/HtmlEditor.h"

#include <QVariant>

namespace editor::test {

// Runs a script in the editor's script world and gives its value.
QVariant runScript(HtmlEditor& editor, const QString& script);
// The body's inner HTML as the editor writes it.
QString bodyHtml(HtmlEditor& editor);
// Selects the first occurrence of `text` inside one text node.
void selectText(HtmlEditor& editor, const QString& text);
// Puts the caret into the first text node holding `text`, `offset` characters in.
void placeCaretIn(HtmlEditor& editor, const QString& text, int offset = 0);
QString selectedText(HtmlEditor& editor);
// A left click on the first character of the first text node holding `text`.
void clickIntoText(HtmlEditor& editor, const QString& text);
// Sends real key presses to the surface widget and waits for the page to take them.
void typeKeys(HtmlEditor& editor, const QString& keys);
// Waits until `script` gives true or about ten seconds have passed.
bool waitForScript(HtmlEditor& editor, const QString& script);

}  // namespace editor::test
