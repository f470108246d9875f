#pragma once

class QUrl;

namespace diary {
class DiaryContext;
}

namespace app {

// The commands and labels that open web pages in the desktop's browser, and
// the label that pops up the 在线工具 menu. Public sites open by their
// address; the product's own pages are sections of the help page shipped
// with the program.
void registerWebLinkHandlers(diary::DiaryContext& diary);

// A link followed in the web panel: the program's own pages become the
// shipped help page; any other address goes to the browser as it is.
void openPanelLink(diary::DiaryContext& diary, const QUrl& url);

}  // namespace app
