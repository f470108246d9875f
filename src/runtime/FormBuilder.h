#pragma once

#include "runtime/Form.h"

#include <functional>
#include <map>

namespace rt {

// Makes the widgets of a window from its definition. Kinds that belong to a
// subsystem of their own (the HTML editor, the database object) come from
// factories that subsystem registers.
using ControlFactory = std::function<QObject*(const ControlDef&, QWidget* parent)>;

class FormBuilder {
public:
    explicit FormBuilder(const Handlers& handlers) : handlers_(handlers) {}

    void addFactory(ControlKind kind, ControlFactory factory) { factories_[kind] = std::move(factory); }

    // The window, hidden, with every control, menu and binding in place.
    // A binding or menu item naming a handler nobody registered follows the
    // UnboundBinding policy (runtime/Handlers.h).
    Form* build(const WindowDef& definition) const;

private:
    QObject* makeControl(const ControlDef& def, QWidget* parent) const;
    void buildMenus(Form& form) const;
    void bindControls(Form& form) const;

    const Handlers& handlers_;
    std::map<ControlKind, ControlFactory> factories_;
};

}  // namespace rt
