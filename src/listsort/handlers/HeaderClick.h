#pragma once

namespace diary {
class DiaryContext;
}

namespace listsort {

// The diary list's column-header click: sorts by the column, alternating
// descending and ascending, with "↑" or "↓" at the end of its title.
void onEntryListHeaderClicked(diary::DiaryContext& diary, int column);

void registerHeaderClickHandlers(diary::DiaryContext& diary);

}  // namespace listsort
