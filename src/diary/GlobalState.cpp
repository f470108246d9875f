/*
 * Sets up, unhooks and releases the state that the handlers share.
 */
#include "diary/GlobalState.h"

namespace diary {

void initGlobals(GlobalState& state)
{
    state.printerNames.emplace();
    state.layoutRegistry.emplace();
}

void restoreWebPanelWindowProc(GlobalState& state)
{
    // The hooked flag must be set and both guarded pointers must still be alive.
    if (state.webPanelHooked && state.webPanelInnerWindow && state.webPanelOldWindowProc)
        state.webPanelInnerWindow->removeEventFilter(state.webPanelOldWindowProc);
}

void releaseGlobals(GlobalState& state)
{
    state.typedPasswordDigest.reset();
    state.printerNames.reset();
    state.layoutRegistry.reset();
}

}  // namespace diary
