#pragma once

// The handlers that bindings name, registered by each subsystem under the
// names the window definitions use.

#include "runtime/core/EventArgs.h"

#include <QString>

#include <functional>
#include <map>

namespace rt {

using Handler = std::function<void(const EventArgs&)>;
using CloseQueryHandler = std::function<bool()>;

class Handlers {
public:
    void add(const QString& name, Handler handler);
    void add(const QString& name, std::function<void()> handler);
    void addCloseQuery(const QString& name, CloseQueryHandler handler);
    // Leaves a name unregistered again, as a subsystem that forgot it would.
    void remove(const QString& name);

    bool has(const QString& name) const;
    const Handler& get(const QString& name) const;
    const CloseQueryHandler& getCloseQuery(const QString& name) const;

private:
    std::map<QString, Handler> handlers_;
    std::map<QString, CloseQueryHandler> closeQueries_;
};

}  // namespace rt
