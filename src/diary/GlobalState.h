#pragma once

// The nine words of program-wide state that the handlers of all windows
// share. Ownership lives in standard containers, so releasing cannot leak.
// A record-set word names a set only while its owner holds it open (see
// store::ScopedRecordSet), and is 0 otherwise.

#include "layout/LayoutRecord.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace diary {

struct GlobalState {
    std::optional<QString> typedPasswordDigest;
    int entryRecordSet = 0;
    bool webPanelHooked = false;
    QPointer<QWidget> webPanelInnerWindow;    // the web panel's widget that takes the mouse
    // What puts the panel's old handling back. A widget's own handling cannot
    // be taken out and kept: it stays in place behind the event filter that
    // the hook puts in front of it, so what is kept is that filter, and
    // taking it away (restoreWebPanelWindowProc) restores the old state.
    QPointer<QObject> webPanelOldWindowProc;
    std::optional<QStringList> printerNames;
    int userRecordSet = 0;
    std::optional<layout::LayoutRegistry> layoutRegistry;
    int loginRecordSet = 0;
};

// Gives the two lists their empty start.
void initGlobals(GlobalState& state);
// Takes the web panel's right-button filter away again, when it was put in
// place; the main window's end calls it.
void restoreWebPanelWindowProc(GlobalState& state);
// The clean-up at the program's end: frees the digest and both lists.
void releaseGlobals(GlobalState& state);

}  // namespace diary
