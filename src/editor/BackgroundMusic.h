#pragma once

#include <QString>

namespace rt {
class Platform;
}

namespace editor {

// Plays an entry's background music `loops` times (<= 0: the player's own
// count), replacing any music playing. Only an existing local regular file
// named by an absolute path is played: an address (http:, file:, ...) is
// never fetched. Any other path, the empty one included, stops the music.
void playBackgroundMusic(rt::Platform& platform, const QString& path, int loops);

}  // namespace editor
