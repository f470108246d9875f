#pragma once

// The built-in mood and weather pictures: animated GIFs whose bytes an entry
// stores as they are, so it keeps its pictures whatever the program holds later.

#include <QByteArray>
#include <QString>

#include <array>

namespace editor {

struct BuiltInPicture {
    const char* caption;  // the menu item that chooses it
    const char* handler;
    const char* resource;
};

inline constexpr std::array<BuiltInPicture, 11> MoodPictureSet{{
    {"发呆", "onMoodDazedCommand", ":/pictures/mood_dazed.gif"},
    {"小哭", "onMoodSobCommand", ":/pictures/mood_sob.gif"},
    {"大哭", "onMoodWailCommand", ":/pictures/mood_wail.gif"},
    {"愤怒", "onMoodAngryCommand", ":/pictures/mood_angry.gif"},
    {"高兴", "onMoodHappyCommand", ":/pictures/mood_happy.gif"},
    {"害怕", "onMoodScaredCommand", ":/pictures/mood_scared.gif"},
    {"害羞", "onMoodShyCommand", ":/pictures/mood_shy.gif"},
    {"痛苦", "onMoodPainedCommand", ":/pictures/mood_pained.gif"},
    {"冤枉", "onMoodWrongedCommand", ":/pictures/mood_wronged.gif"},
    {"爱情1", "onMoodLove1Command", ":/pictures/mood_love1.gif"},
    {"爱情2", "onMoodLove2Command", ":/pictures/mood_love2.gif"},
}};

inline constexpr std::array<BuiltInPicture, 5> WeatherPictureSet{{
    {"晴", "onWeatherSunnyCommand", ":/pictures/weather_sunny.gif"},
    {"阴", "onWeatherOvercastCommand", ":/pictures/weather_overcast.gif"},
    {"多云", "onWeatherCloudyCommand", ":/pictures/weather_cloudy.gif"},
    {"雨", "onWeatherRainCommand", ":/pictures/weather_rain.gif"},
    {"雪", "onWeatherSnowCommand", ":/pictures/weather_snow.gif"},
}};

QByteArray pictureBytes(const BuiltInPicture& picture);
// "发呆" and "晴".
QByteArray defaultMoodPicture();
QByteArray defaultWeatherPicture();

}  // namespace editor
