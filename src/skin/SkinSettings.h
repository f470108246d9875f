#pragma once

// Skin.ini in the program folder: section "history", key 1 the frame colour
// (red + 256 × green + 65536 × blue), key 2 the background picture's path,
// key 3 the picture mode as one of its four texts.

#include "runtime/FormDef.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace rt {
class Platform;
}

namespace skin {

inline const QString SkinSection = QStringLiteral("history");
inline const QString FrameColorKey = QStringLiteral("1");
inline const QString PictureKey = QStringLiteral("2");
inline const QString PictureModeKey = QStringLiteral("3");

// Pictures larger than this are not taken as a background.
inline constexpr qint64 MaxPictureFileBytes = 32 * 1024 * 1024;

QString skinIniPath(const QString& programFolder);

// The file written when Skin.ini is missing: 68 bytes of GBK text.
QByteArray defaultSkinIni();

// The built-in background picture's bytes.
QByteArray defaultBackgroundPicture();

// "左上", "平铺", "居中", "缩放": an item's index is its mode's value.
QStringList pictureModeTexts();
// The mode a text names, matched exactly; none for any other text.
std::optional<rt::PictureMode> pictureModeFromText(const QString& text);

// Key 1 as a colour: a decimal number truncated toward zero. A text that is
// no number, or a number outside 0 .. 0xFFFFFF, is no colour (invalid).
QColor frameColorFromText(const QString& text);
QString frameColorText(const QColor& color);

// The bytes of the picture file a path names; none for an empty name, a file
// that is missing or cannot be read, anything but a regular file, and a file
// over MaxPictureFileBytes.
QByteArray readPictureFile(rt::Platform& platform, const QString& path);

}  // namespace skin
