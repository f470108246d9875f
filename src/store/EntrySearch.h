#pragma once

namespace app {
class DiaryContext;
}

namespace store {

// Narrowing the diary list by title, date text or content.
void registerEntrySearchHandlers(app::DiaryContext& diary);

}  // namespace store
