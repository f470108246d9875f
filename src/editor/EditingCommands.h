#pragma once

namespace app {
class DiaryContext;
}

namespace editor {

// The editor's commands as the toolbar, the right-button menu and the table
// menu reach them, the preview switch and the copy into the content shadow.
void registerEditingCommandHandlers(app::DiaryContext& diary);

}  // namespace editor
