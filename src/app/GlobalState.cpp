/*
 * Creates the two lists, and frees them with the typed-password digest at the end.
 */
#include "app/GlobalState.h"

namespace app {

void initGlobals(GlobalState& state)
{
    state.printerNames.emplace();
    state.layoutRegistry.emplace();
}

void releaseGlobals(GlobalState& state)
{
    state.typedPasswordDigest.reset();
    state.printerNames.reset();
    state.layoutRegistry.reset();
}

}  // namespace app
