#pragma once

namespace diary {
class DiaryContext;
}

namespace store {

// Narrowing the diary list by title, date text or content.
void registerEntrySearchHandlers(diary::DiaryContext& diary);

}  // namespace store
