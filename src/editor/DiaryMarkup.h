#pragma once

#include <QString>
#include <QStringList>

namespace editor {

// The document in the form the diary stores it, made from the browser's own
// serialization of the live page (fast, native): upper-case tag names, CR LF
// line ends, a fixed head, then exactly "<BODY>"; attribute values unquoted
// where nothing could read them differently, block elements on lines of
// their own. The result is a fixed point: loading it and writing it out again
// gives the same text.
//
// `headMarkup` holds the outer markup of each head element or comment that
// is kept (not the title nor the generator tag), `bodyMarkup` the body's
// inner markup, both exactly as the browser serializes them.
QString diaryDocument(const QStringList& headMarkup, const QString& bodyMarkup);

}  // namespace editor
