#pragma once

namespace diary {
class DiaryContext;
}

namespace store {

// Saving a new entry, modifying the loaded one and deleting the selected one.
void registerEntryChangeHandlers(diary::DiaryContext& diary);

}  // namespace store
