#pragma once

// A CUPS scheduler of the test's own: cupsd on a socket in a temporary
// folder, with cups-pdf queues and a default of its own. The system's CUPS,
// its printers and its default printer are never touched: this process talks
// to the private scheduler through CUPS_SERVER. Everything started is
// stopped again.

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();

    // Starts the scheduler, adds a cups-pdf queue for each name and makes
    // the last one the scheduler's default. On failure returns why the
    // machine cannot give a real printer.
    std::optional<QString> start(const QStringList& queues);

    // The folder cups-pdf writes into for this user (its "Out" setting).
    static QString pdfFolder();
    // Waits (bounded) until the queue has no unfinished job; false on timeout.
    bool waitUntilIdle(int timeoutMs);
    // Makes the queue refuse new jobs ("not accepting jobs"), as cupsreject does.
    bool rejectJobs(const QString& queue);
    // How many jobs the queue has finished.
    int completedJobs(const QString& queue);
    // The scheduler's log, for a failure message.
    QString log() const;

private:
    void stop();

    QTemporaryDir dir_;
    QProcess cupsd_;
    std::optional<QByteArray> previousServer_;  // CUPS_SERVER before the start
    bool redirected_ = false;
};
