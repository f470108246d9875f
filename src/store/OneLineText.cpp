/*
 * Strips every character below U+0020 from a text, keeping all others in order.
 */
#include "store/OneLineText.h"

namespace store {

QString oneLineText(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x20)
            kept.append(c);
    }
    return kept;
}

}  // namespace store
