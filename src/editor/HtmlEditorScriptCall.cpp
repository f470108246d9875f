#include "editor/HtmlEditorScriptCall.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <memory>

namespace editor {

namespace {

// Long enough for a very large entry; only a dead render process reaches it.
constexpr int AnswerTimeoutMs = 60'000;

// Shared with the callback, so an answer arriving after the wait has ended
// writes here and not into the finished caller's stack frame.
struct PendingAnswer {
    QVariant value;
    bool arrived = false;
    QEventLoop* loop = nullptr;
};

}  // namespace

QVariant runScriptAndWait(QWebEnginePage& page, const QString& script)
{
    auto pending = std::make_shared<PendingAnswer>();
    page.runJavaScript(script, QWebEngineScript::ApplicationWorld, [pending](const QVariant& value) {
        pending->value = value;
        pending->arrived = true;
        if (pending->loop)
            pending->loop->quit();
    });
    if (!pending->arrived) {
        QEventLoop loop;
        pending->loop = &loop;
        QTimer::singleShot(AnswerTimeoutMs, &loop, &QEventLoop::quit);
        QObject::connect(&page, &QObject::destroyed, &loop, &QEventLoop::quit);
        QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        pending->loop = nullptr;
    }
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
