/*
 * Runs a CUPS scheduler of its own for print tests. start writes a cupsd configuration under a
 * temporary folder, points this process's CUPS_SERVER at that scheduler's socket, launches cupsd
 * as a child, and adds cups-pdf queues through lpadmin. The other methods then reach that
 * scheduler by running lpstat or cupsreject, so start must come first. The destructor's stop ends
 * cupsd and puts CUPS_SERVER back, using the previousServer_ and redirected_ values that start
 * set.
 */
#include "PrivateCups.h"

#include "ExternalTools.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <csignal>
#include <unistd.h>

using printtest::runTool;
using printtest::ToolRun;

namespace {

// start checks that cupsd, the cups-pdf backend, lpadmin and lpstat are executable; the
// configuration path is only read, by pdfFolder.
const QString Cupsd = QStringLiteral("/usr/sbin/cupsd");
const QString CupsPdfBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString CupsPdfModel = QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd");
const QString CupsPdfConf = QStringLiteral("/etc/cups/cups-pdf.conf");
const QString Lpadmin = QStringLiteral("/usr/sbin/lpadmin");
const QString Lpstat = QStringLiteral("/usr/bin/lpstat");
const QString Cupsreject = QStringLiteral("/usr/sbin/cupsreject");

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

QString homeFolder()
{
    const passwd* user = getpwuid(geteuid());
    return user ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
}

}  // namespace

PrivateCups::PrivateCups() = default;

PrivateCups::~PrivateCups()
{
    stop();
}

// Each check runs before CUPS_SERVER is changed, so an early failure leaves the environment alone;
// a failure after the redirect leaves it pointing at the private socket until stop runs.
std::optional<QString> PrivateCups::start(const QStringList& queues)
{
    if (geteuid() != 0)
        return QStringLiteral("the cups-pdf backend runs only under a scheduler started as root");
    for (const QString& needed : {Cupsd, CupsPdfBackend, Lpadmin, Lpstat})
        if (!QFileInfo(needed).isExecutable())
            return needed + " is not installed (packages cups, printer-driver-cups-pdf)";
    if (!dir_.isValid())
        return QStringLiteral("no temporary folder");

    // The filters run as the scheduler's user (lp): they must reach the
    // spool and temporary folders, and the configuration must not be
    // writable by others.
    const QString root = dir_.path();
    for (const char* sub : {"spool", "cache", "state", "log", "tmp"})
        QDir(root).mkdir(sub);
    // 0755 lets the filters' user enter and read the root; 01777 makes tmp writable by all, with
    // the sticky bit so only a file's owner removes it.
    if (::chmod(QFile::encodeName(root).constData(), 0755) != 0 ||
        ::chmod(QFile::encodeName(root + "/tmp").constData(), 01777) != 0)
        return QStringLiteral("cannot open the scheduler's folders to its filters");
    const QString socket = root + "/cups.sock";
    // Every path the scheduler uses goes under root: arg fills each %1, so with root /tmp/x the
    // spool is /tmp/x/spool.
    if (!writeText(root + "/cups-files.conf", QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\n"
                                                             "CacheDir %1/cache\nStateDir %1/state\n"
                                                             "TempDir %1/tmp\nErrorLog %1/log/error_log\n"
                                                             "AccessLog %1/log/access_log\n"
                                                             "PageLog %1/log/page_log\nPrintcap %1/printcap\n"
                                                             "SystemGroup root\n")
                                                  .arg(root)) ||
        !writeText(root + "/cupsd.conf", QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\n"
                                                        "DefaultAuthType None\n"
                                                        "<Policy default>\n<Limit All>\nOrder deny,allow\n"
                                                        "</Limit>\n</Policy>\n")
                                             .arg(socket)))
        return QStringLiteral("cannot write the scheduler's configuration");

    // From here on every CUPS call of this process goes to the private scheduler.
    if (qEnvironmentVariableIsSet("CUPS_SERVER"))
        previousServer_ = qgetenv("CUPS_SERVER");
    // Set before the variable changes, so stop restores it even when a later step fails.
    redirected_ = true;
    qputenv("CUPS_SERVER", socket.toLocal8Bit());

    // The scheduler ends with this process, even when a test crashes.
    cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so it stays this QProcess's child, which terminate and the
    // death signal reach.
    cupsd_.start(Cupsd, {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
    if (!cupsd_.waitForStarted(10000))
        return QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
    // The socket file appearing means cupsd is ready: it is polled every 50 ms for up to 15 s,
    // giving up early if cupsd has exited.
    const QDeadlineTimer deadline(15000);
    while (!QFileInfo::exists(socket)) {
        if (deadline.hasExpired() || cupsd_.state() == QProcess::NotRunning)
            return QStringLiteral("cupsd did not open its socket: ") + QString::fromLocal8Bit(cupsd_.readAll()) +
                   log();
        QThread::msleep(50);
    }
    // cups-pdf takes PostScript: the job's PDF goes through it and back.
    // Ghostscript's way drops the text layer of embedded CID fonts; cairo's
    // keeps it for Latin text, which lets pdftotext read the tags back.
    for (const QString& queue : queues) {
        const ToolRun added = runTool(Lpadmin, {"-p", queue, "-v", "cups-pdf:/", "-E", "-m", CupsPdfModel, "-o",
                                                "pdftops-renderer-default=pdftocairo"});
        if (!added.succeeded())
            return "lpadmin could not add the PDF queue: " + added.output;
    }
    // The last name becomes the default: for {"A", "B"}, jobs sent without a queue go to B.
    const ToolRun defaulted = runTool(Lpadmin, {"-d", queues.last()});
    if (!defaulted.succeeded())
        return "lpadmin could not set the private default: " + defaulted.output;
    return std::nullopt;
}

// Idle means lpstat -o succeeds with empty output, which covers every queue of the scheduler; a
// failing lpstat counts as busy. The deadline is checked only between polls, which are 200 ms
// apart.
bool PrivateCups::waitUntilIdle(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const ToolRun pending = runTool(Lpstat, {"-o"}, 10000);
        if (pending.succeeded() && pending.output.trimmed().isEmpty())
            return true;
        QThread::msleep(200);
    }
    return false;
}

bool PrivateCups::rejectJobs(const QString& queue)
{
    return runTool(Cupsreject, {"-r", "closed for the test", queue}, 10000).succeeded();
}

// lpstat prints one line per completed job, so two lines give 2; -1 tells a failed lpstat apart
// from a queue with no completed jobs.
int PrivateCups::completedJobs(const QString& queue)
{
    const ToolRun completed = runTool(Lpstat, {"-W", "completed", "-o", queue}, 10000);
    return completed.succeeded() ? int(completed.output.split('\n', Qt::SkipEmptyParts).size()) : -1;
}

// Reads the system's cups-pdf configuration, not the private folder. The first Out line wins, with
// trailing blanks trimmed; if there is none, the value is ${HOME}/PDF. The effective user then
// fills ${HOME} and ${USER}, so Out /var/spool/cups-pdf/${USER} run as root gives
// /var/spool/cups-pdf/root.
QString PrivateCups::pdfFolder()
{
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(CupsPdfConf);
    if (conf.open(QIODevice::ReadOnly)) {
        const QRegularExpressionMatch setting =
            QRegularExpression(R"(^\s*Out\s+(\S.*?)\s*$)", QRegularExpression::MultilineOption)
                .match(QString::fromLocal8Bit(conf.readAll()));
        if (setting.hasMatch())
            out = setting.captured(1);
    }
    const passwd* user = getpwuid(geteuid());
    out.replace("${HOME}", homeFolder());
    out.replace("${USER}", user ? QString::fromLocal8Bit(user->pw_name) : QString());
    return out;
}

// Only the last 4000 bytes of the private error log are returned; the result is empty when the log
// cannot be opened.
QString PrivateCups::log() const
{
    QFile file(dir_.filePath("log/error_log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(4000)) : QString();
}

// Sends SIGTERM with 10 s to exit, then kills with 5 s more. The environment is restored only if
// start reached the redirect, and clearing redirected_ makes a second call leave CUPS_SERVER
// alone.
void PrivateCups::stop()
{
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
    if (!redirected_)
        return;
    if (previousServer_)
        qputenv("CUPS_SERVER", *previousServer_);
    else
        qunsetenv("CUPS_SERVER");
    redirected_ = false;
}
