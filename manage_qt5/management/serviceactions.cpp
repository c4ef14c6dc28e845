/*
 * Runs blocking service-control calls on a worker thread while a nested event loop keeps the
 * windows alive, and turns their answers into outcomes for the user. The public start and stop log
 * their cause and hand over to startOnly and stopOnly, which note the log's size, go through
 * whileBusy and on failure quote what the log gained since. A restart chains those two under one
 * starting offset. The shared s_busy flag has no lock, so callers belong on the GUI thread.
 */
#include "serviceactions.h"

#include "steward.h"
#include "textmessagebox.h"
#include "wait.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <memory>

namespace {

// Needed even with one calling thread: the event loop in whileBusy delivers timers and other
// events whose handlers may ask for another action before the first has ended.
bool s_busy = false;
// Of one attempt's messages, the last ones say why it ended.
const int kAttemptLines = 10;

void logAction(const char* service, const char* action, bool succeeded)
{
    qDebug().noquote() << QStringLiteral("Service %1 %2: %3")
                              .arg(QLatin1String(service), QLatin1String(action),
                                   succeeded ? QStringLiteral("succeeded") : QStringLiteral("failed"));
}

} // namespace

// When this returns false, *result has not been written. The call's own failure is not reported
// here: it still returns true, with that answer in *result.
bool ServiceActions::whileBusy(QWidget* parent, const QString& text, int (*call)(const char*), const char* service,
                               int* result)
{
    // One call at a time: a second one would run on this thread and freeze
    // the windows, and two stops or starts of a service race each other.
    if (s_busy)
        return false;
    s_busy = true;
    // Over a busy box that is up already (an import's), that box is the
    // sign of life.
    if (qobject_cast<CWait*>(parent)) {
        *result = call(service);
        s_busy = false;
        return true;
    }

    int answer = 0;
    // The lambda writes to answer on this stack frame, so the function must not return before the
    // worker has ended.
    std::unique_ptr<QThread> worker(QThread::create([&answer, call, service] { answer = call(service); }));
    CWait box(parent);
    box.setText(text);
    // Clicks meanwhile go nowhere, rather than to whatever is under the
    // pointer once the wait is over; Escape and closing leave the box up,
    // as the call goes on whatever the user does.
    box.setWindowModality(Qt::ApplicationModal);
    box.setWorking(true);
    QEventLoop loop;
    // Queued to this thread: a worker that ends at once still ends the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    box.show();
    worker->start();
    loop.exec();
    // The finished signal comes shortly before the thread is really over. Waiting makes answer
    // final to read and lets the unique_ptr delete the QThread, which must not happen while it
    // runs.
    worker->wait();
    s_busy = false;
    box.setWorking(false);
    box.close();
    *result = answer;
    return true;
}

// Gives a failed outcome without touching the service; detail stays empty, as no attempt was made
// that could have written to the log.
ServiceActions::Outcome ServiceActions::refused(const char* service, const char* action)
{
    qDebug().noquote() << QStringLiteral("Service %1 %2: not run, another service call is under way")
                              .arg(QLatin1String(service), QLatin1String(action));
    Outcome outcome;
    outcome.succeeded = false;
    outcome.message = tr("Another start or stop of a service is still under way; %1 was left as it is.")
                          .arg(QString::fromLatin1(service));
    return outcome;
}

bool ServiceActions::isBusy()
{
    return s_busy;
}

ServiceActions::Outcome ServiceActions::start(QWidget* parent, const char* service, const char* cause)
{
    qDebug().noquote() << QStringLiteral("Start of service %1: %2").arg(QLatin1String(service), QLatin1String(cause));
    return startOnly(parent, service);
}

ServiceActions::Outcome ServiceActions::startOnly(QWidget* parent, const char* service)
{
    Outcome outcome;
    const QString name = QString::fromLatin1(service);
    // Taken before the call, so that a failure quotes what this attempt wrote and not the messages
    // of earlier ones.
    const qint64 from = logSize(service);
    int result = 0;
    if (!whileBusy(parent, tr("Starting %1...").arg(name), &StartSevice, service, &result))
        return refused(service, "start");
    // The library answers 0 for failure; any other value counts as success.
    outcome.succeeded = result != 0;
    logAction(service, "start", outcome.succeeded);
    if (!outcome.succeeded) {
        outcome.message = tr("The service %1 could not be started.").arg(name);
        outcome.detail = logText(service, from, kAttemptLines);
    }
    return outcome;
}

ServiceActions::Outcome ServiceActions::stop(QWidget* parent, const char* service, const char* cause)
{
    qDebug().noquote() << QStringLiteral("Stop of service %1: %2").arg(QLatin1String(service), QLatin1String(cause));
    return stopOnly(parent, service);
}

ServiceActions::Outcome ServiceActions::stopOnly(QWidget* parent, const char* service)
{
    Outcome outcome;
    const QString name = QString::fromLatin1(service);
    // As in startOnly, the offset must be read before the call.
    const qint64 from = logSize(service);
    int result = 0;
    if (!whileBusy(parent, tr("Stopping %1...").arg(name), &StopSevice, service, &result))
        return refused(service, "stop");
    outcome.succeeded = result != 0;
    logAction(service, "stop", outcome.succeeded);
    if (!outcome.succeeded) {
        outcome.message = tr("The service %1 could not be stopped.").arg(name);
        outcome.detail = logText(service, from, kAttemptLines);
    }
    return outcome;
}

ServiceActions::Outcome ServiceActions::restart(QWidget* parent, const char* service, const char* cause)
{
    qDebug().noquote() << QStringLiteral("Restart of service %1: %2").arg(QLatin1String(service), QLatin1String(cause));
    // Asked here as well as in whileBusy: a refusal inside stopOnly would come back as a plain
    // failure, and the message below would then claim that the service could not be stopped.
    if (s_busy)
        return refused(service, "restart");
    const QString name = QString::fromLatin1(service);
    // One offset for both halves, since the one startOnly takes for itself already lies behind the
    // messages of the stop.
    const qint64 from = logSize(service);
    Outcome outcome = stopOnly(parent, service);
    if (!outcome.succeeded) {
        // Replaces the message of stopOnly, so the user learns that no start was tried and the
        // service may still run.
        outcome.message = tr("The service %1 could not be stopped, so it was not started again.").arg(name);
    } else {
        outcome = startOnly(parent, service);
        if (!outcome.succeeded)
            outcome.message = tr("The service %1 was stopped but could not be started again.").arg(name);
    }
    if (!outcome.succeeded) {
        // What it wrote while it stopped belongs to this attempt too.
        outcome.detail = logText(service, from, kAttemptLines);
        QString path;
        // Read again as separate lines, because the program's log gets them joined on one line
        // together with the path.
        const QStringList lines = logLines(service, from, kAttemptLines, &path);
        if (!lines.isEmpty())
            qWarning().noquote() << QStringLiteral("Service %1, messages of this attempt in %2: %3")
                                        .arg(name, path, lines.join(QStringLiteral(" | ")));
    }
    return outcome;
}

bool ServiceActions::restartAndReport(QWidget* parent, const char* service, const char* cause)
{
    const Outcome outcome = restart(parent, service, cause);
    if (!outcome.succeeded)
        TextMessageBox::failure(parent, tr("Orvel"), outcome.message, outcome.detail, tr("OK"));
    return outcome.succeeded;
}

// An empty path stands for an unusable folder; logSize turns it into 0 and logLines into no lines.
QString ServiceActions::logPath(const char* service)
{
    const char* stateDir = StewardStateDir();
    if (!stateDir)
        return QString();
    return QStringLiteral("%1/%2.log").arg(QFile::decodeName(stateDir), QLatin1String(service));
}

qint64 ServiceActions::logSize(const char* service)
{
    const QString path = logPath(service);
    // A log that does not exist yet also has size 0, so everything a first start writes counts as
    // new.
    return path.isEmpty() ? 0 : QFileInfo(path).size();
}

QString ServiceActions::lastMessageSince(const char* service, qint64 offset)
{
    QString path;
    // An offset from logSize taken before the start belongs here; with 0 the line could come from
    // an older run.
    const QStringList lines = logLines(service, offset, 1, &path);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

// Sets *path before the log is opened, so a caller can name the file even when it cannot be read.
// An empty list stands for no folder, no readable log or nothing new.
QStringList ServiceActions::logLines(const char* service, qint64 from, int count, QString* path)
{
    *path = logPath(service);
    if (path->isEmpty())
        return {};
    QFile log(*path);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // A log shorter than before was replaced: all of it is new.
    if (from > log.size())
        from = 0;
    // The log can be long; its end says why the last start ended.
    log.seek(qMax(from, log.size() - 4096));
    // For a log of 10000 bytes and from at 2000, reading begins at 5904, so the first line may be
    // a fragment. Empty lines are dropped before the count is applied.
    const QStringList lines = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Twelve lines with a count of 10 give mid(2), the last ten; with fewer lines than count the
    // start is held at 0 and all are returned.
    return lines.mid(qMax(0, lines.size() - count));
}

QString ServiceActions::logText(const char* service, qint64 from, int count)
{
    // Tested apart from the empty list below, whose text would otherwise name an empty path.
    if (!StewardStateDir())
        return tr("The folder of the service registry cannot be used.");
    QString path;
    const QStringList lines = logLines(service, from, count, &path);
    if (lines.isEmpty())
        return tr("The service has written no messages (%1).").arg(path);
    return tr("Last messages of the service (%1):").arg(path) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

QString ServiceActions::serviceLogTail(const char* service)
{
    // Offset 0 takes in the whole log, so these three lines may stem from any earlier run.
    return logText(service, 0, 3);
}
