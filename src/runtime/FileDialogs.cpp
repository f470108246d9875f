/*
 * Both dialogs send the object's filter and start folder to the platform. They then record the
 * outcome on the object through remember.
 */
#include "runtime/FileDialogs.h"

#include "runtime/controls/NonVisual.h"
#include "runtime/platform/Platform.h"

namespace rt {

namespace {

std::optional<QString> remember(FileDialogObject& dialog, std::optional<QString> chosen)
{
    // An empty name counts as a cancel: fileName becomes empty and the caller gets no value.
    if (chosen && chosen->isEmpty())
        chosen.reset();
    dialog.fileName = chosen.value_or(QString());
    return chosen;
}

FileDialogRequest requestOf(const FileDialogObject& dialog)
{
    FileDialogRequest request;
    request.filter = dialog.filter;
    request.startFolder = dialog.startFolder;
    return request;
}

}  // namespace

std::optional<QString> showOpenDialog(Platform& platform, FileDialogObject& dialog)
{
    return remember(dialog, platform.openFileDialog(requestOf(dialog)));
}

std::optional<QString> showSaveDialog(Platform& platform, FileDialogObject& dialog)
{
    return remember(dialog, platform.saveFileDialog(requestOf(dialog)));
}

}  // namespace rt
