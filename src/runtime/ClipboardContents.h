#pragma once

// The system clipboard as a whole, in every format it holds, so that a
// command that borrows it can give the user's contents back.

#include <QMimeData>

#include <memory>

namespace rt {

std::unique_ptr<QMimeData> copyOfClipboard();
void putOnClipboard(std::unique_ptr<QMimeData> contents);

}  // namespace rt
