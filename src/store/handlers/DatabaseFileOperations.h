#pragma once

namespace diary {
class DiaryContext;
}

namespace store {

// The copies that keep the diary safe: the backup rj.bak at every end of
// the program, and the export, import and restore of the tray menu.
void registerDatabaseFileHandlers(diary::DiaryContext& diary);

}  // namespace store
