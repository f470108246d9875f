#include "app/AboutWindow.h"

#include "app/DiaryContext.h"
#include "forms/Forms.h"

namespace app {

void registerAboutHandlers(DiaryContext& diary)
{
    diary.handlers.add("onAboutLabelPressed",
                       [&diary] { diary.runModalWindow(diary.createWindow(forms::aboutWindow())); });
}

}  // namespace app
