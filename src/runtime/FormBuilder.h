#pragma once

#include "runtime/Form.h"

#include <functional>
#include <map>

namespace rt {

// Makes the widgets of a window from its definition. Kinds that belong to a
// subsystem of their own (the HTML editor, the database object) come from
// factories that subsystem registers.
using ControlFactory = std::function<QObject*(const ControlDef&, QWidget* parent)>;

// The handler names that a window's bindings and menu items give and
// nobody registered, each once.
QStringList unboundHandlers(const WindowDef& definition, const Handlers& handlers);

class FormBuilder {
public:
    // The windows report handler failures through `platform`.
    FormBuilder(const Handlers& handlers, Platform& platform) : handlers_(handlers), platform_(platform) {}

    void addFactory(ControlKind kind, ControlFactory factory) { factories_[kind] = std::move(factory); }

    // The window, hidden, with every control, menu and binding in place.
    // A window that binds a handler nobody registered is refused: it throws
    // std::logic_error rather than show a control that does nothing.
    Form* build(const WindowDef& definition) const;

private:
    QObject* makeControl(const ControlDef& def, QWidget* parent) const;
    void buildMenus(Form& form) const;
    void bindControls(Form& form) const;

    const Handlers& handlers_;
    Platform& platform_;
    std::map<ControlKind, ControlFactory> factories_;
};

}  // namespace rt
