#pragma once

namespace diary {
class DiaryContext;
}

namespace editor {

// The labels over the two picture boxes pop up 表情 and 天气; each item puts
// its picture's bytes into its box.
void registerMoodWeatherHandlers(diary::DiaryContext& diary);

}  // namespace editor
