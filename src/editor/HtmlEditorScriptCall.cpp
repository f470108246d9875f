#include "editor/HtmlEditorScriptCall.h"

#include "editor/HtmlEditorPage.h"
#include "editor/HtmlEditorWait.h"
#include "editor/RenderProcessProgress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWebEngineScript>

#include <memory>

namespace editor {

namespace {

// How long the page may keep an answer waiting while it makes no progress.
// The editor's own scripts answer well within a second, even on a
// multi-megabyte entry; what can keep the page busy for longer is an
// editing action of the user (a long paste), and the page reports its start
// and end. So the wait lasts as long as such an action is under way and the
// render process gets on with it (progress); beyond that an answer is due
// within this budget. A script that loops, a page that hangs and a render
// process that is stopped run out of it.
constexpr int AnswerBudgetMs = 10'000;
// Once a call went unanswered, the next ones wait only briefly until the
// page answers again, so a hung page does not hold every handler for long.
constexpr int StalledBudgetMs = 1'000;
constexpr int ProgressCheckMs = 50;

// Shared with the callback, so an answer arriving after the wait has ended
// writes here and not into the finished caller's stack frame.
struct PendingAnswer {
    QVariant value;
    bool arrived = false;
    PageWait* wait = nullptr;
};

// The page's script world holds the editor's script object only when every
// part of the script ran (its last line sets the flag).
const QString SurfaceCall = QStringLiteral(
    "(() => {"
    " const surface = globalThis.editorSurface;"
    " if (!surface || surface.%1 !== true) return { missing: true };"
    " try { return { value: (%2) }; } catch (error) { return { error: String(error) }; }"
    " })()");

}  // namespace

std::optional<QVariant> runScriptAndWait(HtmlEditorPage& page, const QString& script)
{
    // A dead render process answers nothing: no wait at all.
    if (page.renderProcessGone())
        return std::nullopt;
    auto pending = std::make_shared<PendingAnswer>();
    const QPointer<HtmlEditorPage> answering(&page);
    page.runJavaScript(script, QWebEngineScript::ApplicationWorld, [pending, answering](const QVariant& value) {
        pending->value = value;
        pending->arrived = true;
        if (answering)
            answering->setStalled(false);
        if (pending->wait)
            pending->wait->quit();
    });
    if (!pending->arrived) {
        PageWait wait;
        pending->wait = &wait;
        const int budget = page.stalled() ? StalledBudgetMs : AnswerBudgetMs;
        QElapsedTimer idle;  // time without progress
        idle.start();
        RenderProcessProgress process(page.renderProcessPid());
        QTimer progress;
        QObject::connect(&progress, &QTimer::timeout, &wait, [&] {
            // Where the system cannot tell, the page's own word counts.
            const bool advancing = process.advanced().value_or(true);
            if (answering && answering->working() && advancing)
                idle.restart();
            else if (idle.elapsed() > budget)
                wait.quit();
        });
        progress.start(ProgressCheckMs);
        QObject::connect(&page, &QObject::destroyed, &wait, &PageWait::quit);
        QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, &wait, &PageWait::quit);
        wait.exec();
        pending->wait = nullptr;
        if (!pending->arrived && answering && !answering->renderProcessGone())
            answering->setStalled(true);
    }
    if (!pending->arrived)
        return std::nullopt;
    return pending->value;
}

QString surfaceCallScript(const QString& call)
{
    return SurfaceCall.arg(QLatin1String(SurfaceCompleteFlag), call);
}

SurfaceAnswer surfaceAnswer(const QVariant& pageValue)
{
    SurfaceAnswer answer;
    if (pageValue.typeId() != QMetaType::QVariantMap)
        return answer;
    const QVariantMap parts = pageValue.toMap();
    if (parts.contains(QStringLiteral("missing"))) {
        answer.outcome = SurfaceAnswer::Outcome::SurfaceMissing;
    } else if (parts.contains(QStringLiteral("error"))) {
        answer.outcome = SurfaceAnswer::Outcome::ScriptError;
        answer.error = parts.value(QStringLiteral("error")).toString();
    } else {
        answer.outcome = SurfaceAnswer::Outcome::Value;
        answer.value = parts.value(QStringLiteral("value"));
    }
    return answer;
}

SurfaceAnswer callSurfaceAndWait(HtmlEditorPage& page, const QString& call)
{
    const std::optional<QVariant> value = runScriptAndWait(page, surfaceCallScript(call));
    return value ? surfaceAnswer(*value) : SurfaceAnswer{};
}

QString jsStringLiteral(const QString& text)
{
    QString literal;
    literal.reserve(text.size() + text.size() / 8 + 2);
    literal += QLatin1Char('"');
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '"': literal += QLatin1String("\\\""); break;
        case '\\': literal += QLatin1String("\\\\"); break;
        case '\n': literal += QLatin1String("\\n"); break;
        case '\r': literal += QLatin1String("\\r"); break;
        case 0x2028: literal += QLatin1String("\\u2028"); break;
        case 0x2029: literal += QLatin1String("\\u2029"); break;
        default:
            if (ch.unicode() < 0x20)
                literal += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
            else
                literal += ch;
        }
    }
    literal += QLatin1Char('"');
    return literal;
}

}  // namespace editor
