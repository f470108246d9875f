#pragma once

#include <QString>

// The print window's controls that handlers look up, named once for the
// window's definition and its view.
namespace forms::print {

inline const QString Printers = QStringLiteral("列表框1");
inline const QString DefaultPrinter = QStringLiteral("标签3");

}  // namespace forms::print
