/*
 * Runs rt::TemporaryFile in a forked child that writes the bytes and exits without cleanup, then
 * finds the single new file in the target's folder by comparing listings taken before and after. A
 * failed fork, a child that fails or dies, or any count of new files but one gives an empty
 * string.
 */
#include "AbandonedTemporary.h"

#include "runtime/core/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <sys/wait.h>
#include <unistd.h>

QString abandonedTemporary(const QString& target, const QByteArray& bytes)
{
    const QDir folder = QFileInfo(target).absoluteDir();
    const auto hidden = [&] {
        const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        return QSet<QString>(names.begin(), names.end());
    };
    const QSet<QString> before = hidden();
    const pid_t child = ::fork();
    if (child < 0)
        return {};
    if (child == 0) {
        rt::TemporaryFile file(target);
        // _exit runs no destructor: the file stays, as after a kill.
        ::_exit(file.write(bytes) ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const QSet<QString> made = hidden() - before;
    return made.size() == 1 ? folder.filePath(*made.begin()) : QString();
}
