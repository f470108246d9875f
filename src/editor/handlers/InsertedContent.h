#pragma once

#include <QString>

namespace diary {
class DiaryContext;
}

namespace editor {

// The table template that "插入表格" puts in at the caret.
QString tableTemplate();

// "插入表格" and the music path's changed event.
void registerInsertedContentHandlers(diary::DiaryContext& diary);

// Toolbar buttons 18 (music), 19 (Flash) and 21 (export as .doc); false for
// any other index.
bool runInsertedContentButton(diary::DiaryContext& diary, int index);

}  // namespace editor
