#include "editor/RenderProcessProgress.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace editor {

namespace {

// User and system time of a thread, in clock ticks, from its stat line:
// after the name in parentheses (which may hold blanks and parentheses)
// come the state and then, as the 12th and 13th fields, the two times.
std::optional<quint64> mainThreadTicks(qint64 pid)
{
    if (pid <= 0)
        return std::nullopt;
    QFile stat(QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    bool userOk = false;
    bool systemOk = false;
    const quint64 ticks = fields[11].toULongLong(&userOk) + fields[12].toULongLong(&systemOk);
    if (!userOk || !systemOk)
        return std::nullopt;
    return ticks;
}

}  // namespace

RenderProcessProgress::RenderProcessProgress(qint64 pid) : pid_(pid), lastTicks_(mainThreadTicks(pid)) {}

std::optional<bool> RenderProcessProgress::advanced()
{
    const std::optional<quint64> ticks = mainThreadTicks(pid_);
    if (!ticks || !lastTicks_) {
        lastTicks_ = ticks;
        return std::nullopt;
    }
    const bool moved = *ticks > *lastTicks_;
    lastTicks_ = ticks;
    return moved;
}

}  // namespace editor
