#pragma once

#include "runtime/platform/Platform.h"

#include <QDir>

namespace rt {

// The program's usual message: title "提示", the information icon, OK.
inline void showInfo(Platform& platform, const QString& text)
{
    platform.messageBox({text, QStringLiteral("提示"), MsgIcon::Information, MsgButtons::Ok});
}

// A failure that names the file it concerns: title "提示", the warning icon, OK.
inline void showFileFailure(Platform& platform, const QString& text, const QString& path)
{
    platform.messageBox({text + QLatin1Char('\n') + QDir::toNativeSeparators(path), QStringLiteral("提示"),
                         MsgIcon::Warning, MsgButtons::Ok});
}

}  // namespace rt
