#pragma once

#include <QString>

namespace store {

// The text without C0 control characters (NUL, tab, line breaks, ...): what a
// one-line field such as a title or a search text may hold. A pasted line
// break would otherwise cut the title in the list and hide it from a search.
QString oneLineText(const QString& text);

}  // namespace store
