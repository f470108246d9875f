/*
 * Copies the clipboard's contents out, format by format, and hands a copy back to the clipboard.
 */
#include "runtime/ClipboardContents.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rt {

std::unique_ptr<QMimeData> copyOfClipboard()
{
    auto copy = std::make_unique<QMimeData>();
    // An empty clipboard (null data) yields an empty copy.
    if (const QMimeData* held = QGuiApplication::clipboard()->mimeData())
        for (const QString& format : held->formats())
            copy->setData(format, held->data(format));
    return copy;
}

void putOnClipboard(std::unique_ptr<QMimeData> contents)
{
    // The clipboard takes ownership.
    QGuiApplication::clipboard()->setMimeData(contents.release());
}

}  // namespace rt
