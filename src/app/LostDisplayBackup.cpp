#include "app/LostDisplayBackup.h"

#include <QString>

#include <cstdlib>
#include <mutex>

#include <unistd.h>

namespace app {

namespace {

// Reached from any thread, and from exit routines after other statics are
// gone: plain values and a mutex that needs no destruction.
const std::function<void()>* pendingBackup = nullptr;
bool backupDone = false;
pid_t backupOwner = 0;  // a child forked from this process never backs up
std::mutex backupMutex;
QtMessageHandler earlierMessageHandler = nullptr;  // Qt's own when none was installed

void backUpOnce()
{
    const std::lock_guard<std::mutex> lock(backupMutex);
    if (!pendingBackup || backupDone || ::getpid() != backupOwner)
        return;
    backupDone = true;
    (*pendingBackup)();
}

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke")))
        backUpOnce();
    earlierMessageHandler(type, context, message);
}

}  // namespace

LostDisplayBackup::LostDisplayBackup(std::function<void()> backup) : backup_(std::move(backup))
{
    // An exit routine cannot be taken back: it stays, and does nothing while
    // no LostDisplayBackup lives.
    [[maybe_unused]] static const int registered = std::atexit(backUpOnce);
    const std::lock_guard<std::mutex> lock(backupMutex);
    backupOwner = ::getpid();
    backupDone = false;
    pendingBackup = &backup_;
    earlierMessageHandler = qInstallMessageHandler(onQtMessage);
}

LostDisplayBackup::~LostDisplayBackup()
{
    qInstallMessageHandler(earlierMessageHandler);
    const std::lock_guard<std::mutex> lock(backupMutex);
    pendingBackup = nullptr;
}

}  // namespace app
