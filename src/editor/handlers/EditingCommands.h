#pragma once

namespace diary {
class DiaryContext;
}

namespace editor {

// The editor's commands as the toolbar, the right-button menu and the table
// menu reach them, the preview switch and the copy into the content shadow.
void registerEditingCommandHandlers(diary::DiaryContext& diary);

}  // namespace editor
