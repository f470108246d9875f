#pragma once

namespace diary {
class DiaryContext;
}

namespace app {

// Makes the main window's web panel and binds onWebPanelEvent: at each load
// of the panel's page, until it succeeds once, an event filter is put in
// front of the panel's inner widget that swallows the right mouse button
// and the context-menu keys.
void registerWebPanel(diary::DiaryContext& diary);

}  // namespace app
