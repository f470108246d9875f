#pragma once

#include <QtGlobal>

#include <optional>

namespace editor {

// Whether a render process is getting on with its work: the processor time
// used by its main thread, where the page's scripts, editing and layout
// run. A process that is stopped, or waits on nothing, uses none.
class RenderProcessProgress {
public:
    explicit RenderProcessProgress(qint64 pid);

    // The main thread used processor time since the last question (or since
    // this was made); nothing when the system does not tell.
    std::optional<bool> advanced();

private:
    qint64 pid_;
    std::optional<quint64> lastTicks_;
};

}  // namespace editor
