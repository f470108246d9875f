#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace editor {

class HtmlEditorPage;

// Runs `script` in the editor's own script world (never the document's) and
// waits for its value (see PageWait: user input is held back meanwhile, so
// no handler can run again). Works from button handlers and inside
// QDialog::exec(); must not be called from inside something WebEngine itself
// delivers (a script callback, a context-menu request): defer those first.
// Gives nothing when the page does not answer: its render process has ended,
// the page went away, or it stopped making progress (see the .cpp).
std::optional<QVariant> runScriptAndWait(HtmlEditorPage& page, const QString& script);

// What a call on the editor's script object came back with.
struct SurfaceAnswer {
    enum class Outcome {
        Value,           // the call's value (invalid for a call that gives none)
        ScriptError,     // the call threw: `error` says what
        SurfaceMissing,  // the page lacks the editor's script, or part of it
        NoAnswer,        // the page did not answer
    };
    Outcome outcome = Outcome::NoAnswer;
    QVariant value;
    QString error;

    bool isValue() const { return outcome == Outcome::Value; }
};

// `call`, an expression on `editorSurface`, as a script whose value
// surfaceAnswer() reads: it tells a missing script object and a thrown
// error from a value.
QString surfaceCallScript(const QString& call);
// What the page gave for a script of surfaceCallScript(); an invalid value
// (the script never ran) is no answer.
SurfaceAnswer surfaceAnswer(const QVariant& pageValue);
// Runs surfaceCallScript(call) as runScriptAndWait does.
SurfaceAnswer callSurfaceAndWait(HtmlEditorPage& page, const QString& call);

// `text` as a JavaScript string literal, quotes included.
QString jsStringLiteral(const QString& text);

}  // namespace editor
