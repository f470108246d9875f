#pragma once

#include "runtime/Platform.h"

namespace rt {

// The program's usual message: title "提示", the information icon, OK.
inline void showInfo(Platform& platform, const QString& text)
{
    platform.messageBox({text, QStringLiteral("提示"), MsgIcon::Information, MsgButtons::Ok});
}

}  // namespace rt
