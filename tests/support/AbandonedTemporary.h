#pragma once

// The temporary file that a writer killed midway leaves beside its target:
// made by a child process that writes `bytes` and ends without cleaning up,
// so the name is the one the program really gives. Empty when none was made.

#include <QByteArray>
#include <QString>

QString abandonedTemporary(const QString& target, const QByteArray& bytes = "left behind");
