#include "editor/HtmlEditorScriptCall.h"

#include "editor/HtmlEditorPage.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWebEngineScript>

#include <memory>

namespace editor {

namespace {

// How long the page may keep an answer waiting while it reports no editing
// action under way. The editor's own scripts answer well within a second,
// even on a multi-megabyte entry; what can keep the page busy for longer is
// an editing action of the user (a long paste), and the page reports its
// start and end. So the wait lasts as long as such an action is under way
// (progress), and beyond it an answer is due within this budget; a script
// that loops, or a page that hangs, runs out of it.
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
    QEventLoop* loop = nullptr;
};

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
        if (pending->loop)
            pending->loop->quit();
    });
    if (!pending->arrived) {
        QEventLoop loop;
        pending->loop = &loop;
        const int budget = page.stalled() ? StalledBudgetMs : AnswerBudgetMs;
        QElapsedTimer idle;  // time without an editing action under way
        idle.start();
        QTimer progress;
        QObject::connect(&progress, &QTimer::timeout, &loop, [&] {
            if (answering && answering->working())
                idle.restart();
            else if (idle.elapsed() > budget)
                loop.quit();
        });
        progress.start(ProgressCheckMs);
        QObject::connect(&page, &QObject::destroyed, &loop, &QEventLoop::quit);
        QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        pending->loop = nullptr;
        if (!pending->arrived && answering && !answering->renderProcessGone())
            answering->setStalled(true);
    }
    if (!pending->arrived)
        return std::nullopt;
    return pending->value;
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
