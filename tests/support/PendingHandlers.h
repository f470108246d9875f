#pragma once

#include <QStringList>

// Handlers the windows bind whose features are not built yet. Every test
// process lets exactly these stay unconnected; any other unregistered name
// fails the build of its window. Whoever builds one removes it here:
// HandlerBindingsTest fails while a registered handler is still listed.
QStringList pendingHandlers();
