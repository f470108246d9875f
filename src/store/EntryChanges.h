#pragma once

namespace app {
class DiaryContext;
}

namespace store {

// Saving a new entry, modifying the loaded one and deleting the selected one.
void registerEntryChangeHandlers(app::DiaryContext& diary);

}  // namespace store
