/*
 * Keeps two tables keyed by name, one of event handlers and one of close queries. Adding a name
 * again replaces the earlier function, and looking up an unregistered name throws
 * std::logic_error.
 */
#include "runtime/core/Handlers.h"

#include <stdexcept>

namespace rt {

void Handlers::add(const QString& name, Handler handler)
{
    handlers_[name] = std::move(handler);
}

void Handlers::add(const QString& name, std::function<void()> handler)
{
    // The no-argument form is wrapped, so every handler is called with EventArgs, which this one
    // ignores.
    handlers_[name] = [h = std::move(handler)](const EventArgs&) { h(); };
}

void Handlers::addCloseQuery(const QString& name, CloseQueryHandler handler)
{
    closeQueries_[name] = std::move(handler);
}

void Handlers::remove(const QString& name)
{
    handlers_.erase(name);
    // A name is removed from both tables at once.
    closeQueries_.erase(name);
}

bool Handlers::has(const QString& name) const
{
    // True if either table holds the name, so get can still throw for a name held only as a close
    // query.
    return handlers_.count(name) || closeQueries_.count(name);
}

const Handler& Handlers::get(const QString& name) const
{
    auto it = handlers_.find(name);
    if (it == handlers_.end())
        throw std::logic_error("no handler registered as " + name.toStdString());
    return it->second;
}

const CloseQueryHandler& Handlers::getCloseQuery(const QString& name) const
{
    auto it = closeQueries_.find(name);
    if (it == closeQueries_.end())
        throw std::logic_error("no close-query handler registered as " + name.toStdString());
    return it->second;
}

}  // namespace rt
