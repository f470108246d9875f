/*
 * Helpers for the three Skin.ini keys and their defaults: the file's path and default content, the
 * built-in picture, the mode texts and key 1's colour text. Nothing here reports an error;
 * failures come back as empty bytes, no mode or an invalid colour.
 */
#include "skin/SkinSettings.h"

#include "forms/Forms.h"
#include "runtime/core/TextCodec.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/WindowsColor.h"

#include <QFile>

#include <cmath>

namespace skin {

QString skinIniPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/Skin.ini");
}

QByteArray defaultSkinIni()
{
    return rt::encodeGbk(QStringLiteral("[history]\r\n"
                                        "1=16054775\r\n"
                                        "2=C:\\Program Files\\1\\皮肤图片\\0.jpg\r\n"
                                        "3=缩放\r\n"));
}

QByteArray defaultBackgroundPicture()
{
    QFile picture(forms::DefaultBackgroundPicture);
    return picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
}

QStringList pictureModeTexts()
{
    return {QStringLiteral("左上"), QStringLiteral("平铺"), QStringLiteral("居中"), QStringLiteral("缩放")};
}

std::optional<rt::PictureMode> pictureModeFromText(const QString& text)
{
    // The list position is the mode's value: "居中" is at index 2, so it gives PictureMode(2).
    const int index = pictureModeTexts().indexOf(text);
    if (index < 0)
        return std::nullopt;
    return rt::PictureMode(index);
}

QColor frameColorFromText(const QString& text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return {};
    // Truncation toward zero: "255.9" becomes 255, and "-0.5" becomes -0, which passes the range
    // check as 0.
    const double whole = std::trunc(number);
    if (whole < 0 || whole > 0xFFFFFF)
        return {};
    return rt::colorFromWindowsValue(qint64(whole));
}

QString frameColorText(const QColor& color)
{
    return QString::number(rt::windowsColorValue(color));
}

QByteArray readPictureFile(rt::Platform& platform, const QString& path)
{
    // An empty path returns before the platform is asked for anything.
    if (path.isEmpty())
        return {};
    // A read that gives nothing and an empty file both come back as empty bytes, so callers test
    // only isEmpty().
    return platform.readFileUpTo(path, MaxPictureFileBytes).value_or(QByteArray());
}

}  // namespace skin
