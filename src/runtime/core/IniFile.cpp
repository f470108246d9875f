/*
 * Reads and writes single values of a GBK-encoded INI file. The file is loaded as lines, and find
 * locates the section and key. A write replaces or inserts one line, then writes the whole file
 * back with CR LF line ends. Section and key names match without regard to case, and a missing or
 * unreadable file reads as no lines.
 */
#include "runtime/core/IniFile.h"

#include "runtime/core/TextCodec.h"
#include "runtime/core/WholeFile.h"

#include <QStringList>

namespace rt {

namespace {

QStringList readLines(const QString& path)
{
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return {};
    QString text = decodeGbk(*bytes);
    // CR LF becomes LF before the split, so no line keeps a trailing CR.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split('\n');
    // A final line end would leave an empty last line, which the write would then add to.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isSection(const QString& line, QString* name)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return false;
    *name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return true;
}

// Index of the key's line inside the section, or where a new key goes
// (-1 when the section itself is missing).
struct Place {
    int keyLine = -1;
    // Lines after the section's last non-blank line are left out. In "[A]", "x=1", "" a new key
    // goes in at 2, before the blank line.
    int sectionEnd = -1;
};

Place find(const QStringList& lines, const QString& section, const QString& key)
{
    Place place;
    bool inside = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (isSection(lines[i], &name)) {
            // The next header after the wanted section ends the search, so only the first matching
            // section is looked at.
            if (inside)
                break;
            inside = name.compare(section, Qt::CaseInsensitive) == 0;
            if (inside)
                place.sectionEnd = i + 1;
            continue;
        }
        if (!inside)
            continue;
        if (!lines[i].trimmed().isEmpty())
            place.sectionEnd = i + 1;
        const int eq = lines[i].indexOf('=');
        // eq > 0 skips lines without '=' or starting with it. If a key appears twice, the later
        // line wins.
        if (eq > 0 && lines[i].left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            place.keyLine = i;
    }
    return place;
}

}  // namespace

QString readIniValue(const QString& path, const QString& section, const QString& key, const QString& fallback)
{
    const QStringList lines = readLines(path);
    const Place place = find(lines, section, key);
    if (place.keyLine < 0)
        return fallback;
    const QString& line = lines[place.keyLine];
    // "Name = Tom " gives "Tom".
    return line.mid(line.indexOf('=') + 1).trimmed();
}

bool writeIniValue(const QString& path, const QString& section, const QString& key, const QString& value)
{
    QStringList lines = readLines(path);
    const Place place = find(lines, section, key);
    const QString entry = key + '=' + value;
    if (place.keyLine >= 0)
        lines[place.keyLine] = entry;
    else if (place.sectionEnd >= 0)
        lines.insert(place.sectionEnd, entry);
    else
        lines << '[' + section + ']' << entry;
    // A missing section is appended at the end with the key under it.
    return writeFileWhole(path, encodeGbk(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")));
}

}  // namespace rt
