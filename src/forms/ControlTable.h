#pragma once

#include "runtime/FormDef.h"

namespace forms {

// Shorthand for the rows of a window's control table.
inline rt::ControlDef control(const QString& name, rt::ControlKind kind, int left, int top, int width, int height,
                              const QString& text = {}, const QString& tooltip = {}, bool visible = true)
{
    rt::ControlDef def;
    def.name = name;
    def.kind = kind;
    def.geometry = QRect(left, top, width, height);
    def.text = text;
    def.tooltip = tooltip;
    def.visible = visible;
    return def;
}

inline rt::ControlDef hidden(rt::ControlDef def)
{
    def.visible = false;
    return def;
}

inline rt::ControlDef hand(rt::ControlDef def)
{
    def.handCursor = true;
    return def;
}

inline rt::ControlDef coloured(rt::ControlDef def, const QColor& background)
{
    def.background = background;
    return def;
}

// Menu items: plain captions bound to handlers, "-" for separators.
inline rt::MenuItemDef item(const QString& caption, const QString& handler = {})
{
    return rt::MenuItemDef{caption, handler, {}};
}

}  // namespace forms
