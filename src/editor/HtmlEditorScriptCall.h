#pragma once

#include <QString>
#include <QVariant>

class QWebEnginePage;

namespace editor {

// Runs `script` in the editor's own script world (never the document's) and
// waits for its value in a local event loop, leaving user input queued so no
// handler can run again meanwhile. Works from button handlers and inside
// QDialog::exec(); must not be called from inside something WebEngine itself
// delivers (a script callback, a context-menu request): defer those first.
// Gives an invalid QVariant if the page goes away or never answers.
QVariant runScriptAndWait(QWebEnginePage& page, const QString& script);

// `text` as a JavaScript string literal, quotes included.
QString jsStringLiteral(const QString& text);

}  // namespace editor
