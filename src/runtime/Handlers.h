#pragma once

// The handlers that bindings name, registered by each subsystem under the
// names the window definitions use.

#include "runtime/EventArgs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace rt {

using Handler = std::function<void(const EventArgs&)>;
using CloseQueryHandler = std::function<bool()>;

// What building a window does with a binding to a name nobody registered.
// Fail, the default, throws at once, so a misspelt or forgotten handler
// shows in the first test that builds the window. The program warns and
// leaves such a binding unconnected rather than refuse to start.
enum class UnboundBinding { Fail, Warn };

// For the whole process. Names in `pending` (handlers not written yet) stay
// unconnected under either policy.
void setUnboundBindingPolicy(UnboundBinding policy, const QStringList& pending = {});

class Handlers {
public:
    void add(const QString& name, Handler handler);
    void add(const QString& name, std::function<void()> handler);
    void addCloseQuery(const QString& name, CloseQueryHandler handler);

    bool has(const QString& name) const;
    const Handler& get(const QString& name) const;
    const CloseQueryHandler& getCloseQuery(const QString& name) const;

    // True when `name` is registered. Otherwise applies the policy: throws,
    // or warns and gives false; a pending name gives false quietly.
    bool require(const QString& name, const QString& boundBy) const;

private:
    std::map<QString, Handler> handlers_;
    std::map<QString, CloseQueryHandler> closeQueries_;
};

}  // namespace rt
