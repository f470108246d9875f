#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace editor {

class HtmlEditorPage;

// Runs `script` in the editor's own script world (never the document's) and
// waits for its value in a local event loop, leaving user input queued so no
// handler can run again meanwhile. Works from button handlers and inside
// QDialog::exec(); must not be called from inside something WebEngine itself
// delivers (a script callback, a context-menu request): defer those first.
// Gives nothing when the page does not answer: its render process has ended,
// the page went away, or it stopped making progress (see the .cpp).
std::optional<QVariant> runScriptAndWait(HtmlEditorPage& page, const QString& script);

// `text` as a JavaScript string literal, quotes included.
QString jsStringLiteral(const QString& text);

}  // namespace editor
