/*
 * Binds the About label's press to building the About window and running it modally until closed.
 */
#include "app/AboutWindow.h"

#include "diary/DiaryContext.h"
#include "forms/Forms.h"

namespace app {

void registerAboutHandlers(diary::DiaryContext& diary)
{
    diary.handlers.add("onAboutLabelPressed",
                       [&diary] { diary.runModalWindow(diary.createWindow(forms::aboutWindow())); });
}

}  // namespace app
