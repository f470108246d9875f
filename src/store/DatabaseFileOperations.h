#pragma once

namespace app {
class DiaryContext;
}

namespace store {

// The copies that keep the diary safe: the backup rj.bak at every end of
// the program, and the export, import and restore of the tray menu.
void registerDatabaseFileHandlers(app::DiaryContext& diary);

}  // namespace store
