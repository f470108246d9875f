/*
 * Empty: no handler may stay unconnected in any test process.
 */
#include "PendingHandlers.h"

QStringList pendingHandlers()
{
    return {};
}
