#pragma once

namespace app {
class DiaryContext;
}

namespace listsort {

// The diary list's column-header click: sorts by the column, alternating
// descending and ascending, with "↑" or "↓" at the end of its title.
void onEntryListHeaderClicked(app::DiaryContext& diary, int column);

void registerHeaderClickHandlers(app::DiaryContext& diary);

}  // namespace listsort
