#pragma once

// The file dialogs of a form: each shows with the filter and start folder
// its object holds, and keeps the name chosen (empty after a cancel).

#include <QString>

#include <optional>

namespace rt {

class FileDialogObject;
class Platform;

std::optional<QString> showOpenDialog(Platform& platform, FileDialogObject& dialog);
std::optional<QString> showSaveDialog(Platform& platform, FileDialogObject& dialog);

}  // namespace rt
