/*
 * Makes the mood and weather labels pop up the 表情 and 天气 menus. It also registers one handler for
 * each built-in picture, under that picture's handler name, which loads the picture's bytes into
 * the 图片框1 or 图片框2 box.
 */
#include "editor/handlers/MoodWeatherHandlers.h"

#include "diary/DiaryContext.h"
#include "editor/MoodWeatherPictures.h"
#include "forms/MainWindowNames.h"
#include "runtime/Form.h"
#include "runtime/controls/PictureBox.h"

namespace editor {

namespace {

template <std::size_t N>
void registerChoices(diary::DiaryContext& diary, const std::array<BuiltInPicture, N>& set, const QString& box)
{
    for (const BuiltInPicture& picture : set)
        diary.handlers.add(QString::fromUtf8(picture.handler), [&diary, &picture, box] {
            diary.mainWindow()->control<rt::PictureBox>(box).setPictureBytes(pictureBytes(picture));
        });
}

}  // namespace

void registerMoodWeatherHandlers(diary::DiaryContext& diary)
{
    diary.handlers.add("onMoodPicturePressed", [&diary] { diary.mainWindow()->popupMenu(diary.platform, "表情"); });
    diary.handlers.add("onWeatherPicturePressed",
                       [&diary] { diary.mainWindow()->popupMenu(diary.platform, "天气"); });
    registerChoices(diary, MoodPictureSet, forms::main::Mood);
    registerChoices(diary, WeatherPictureSet, forms::main::Weather);
}

}  // namespace editor
