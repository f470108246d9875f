/*
 * An absolute path to an existing regular file goes to the platform's player, and any other path
 * stops the music.
 */
#include "editor/BackgroundMusic.h"

#include "runtime/platform/Platform.h"

#include <QFileInfo>

namespace editor {

void playBackgroundMusic(rt::Platform& platform, const QString& path, int loops)
{
    const QFileInfo file(path);
    if (file.isAbsolute() && file.isFile())
        platform.playMusic(file.absoluteFilePath(), loops);
    else
        platform.stopMusic();
}

}  // namespace editor
