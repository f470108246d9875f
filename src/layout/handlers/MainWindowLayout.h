#pragma once

namespace diary {
class DiaryContext;
}

namespace layout {

// Registers the 23 anchored controls of the main window where its definition
// places them. Runs once, before anything else moves them.
void registerMainWindowAnchors(diary::DiaryContext& diary);

// The main window's size-changed event: the layout pass, then the two pins
// of the left panel.
void registerLayoutHandlers(diary::DiaryContext& diary);

}  // namespace layout
