/*
 * Reads a built-in picture's bytes from its resource path; the defaults take the first entry of
 * each set.
 */
#include "editor/MoodWeatherPictures.h"

#include <QFile>

namespace editor {

QByteArray pictureBytes(const BuiltInPicture& picture)
{
    QFile file(QString::fromUtf8(picture.resource));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray defaultMoodPicture()
{
    return pictureBytes(MoodPictureSet[0]);
}

QByteArray defaultWeatherPicture()
{
    return pictureBytes(WeatherPictureSet[0]);
}

}  // namespace editor
