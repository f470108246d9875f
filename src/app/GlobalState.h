#pragma once

// The nine words of program-wide state that the handlers of all windows
// share. Ownership lives in standard containers, so releasing cannot leak.

#include "layout/LayoutRecord.h"

#include <QString>
#include <QStringList>

#include <optional>

class QObject;
class QWidget;

namespace app {

struct GlobalState {
    std::optional<QString> typedPasswordDigest;
    int entryRecordSet = 0;
    bool webPanelHooked = false;
    QWidget* webPanelInnerWindow = nullptr;
    QObject* webPanelOldWindowProc = nullptr;  // the filter that stands in for the old procedure
    std::optional<QStringList> printerNames;
    int userRecordSet = 0;
    std::optional<layout::LayoutRegistry> layoutRegistry;
    int loginRecordSet = 0;
};

// Gives the two lists their empty start.
void initGlobals(GlobalState& state);
// The clean-up at the program's end: frees the digest and both lists.
void releaseGlobals(GlobalState& state);

}  // namespace app
