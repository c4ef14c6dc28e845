/*
 * Looks up the state of two services and brings each closer to running, with a message box when a
 * step fails. MysqlStatus and serverStatus both switch on CheckServiceStatus: a stopped service
 * goes through start, a missing one through registerService once its program file is found. The
 * database service is started right after it is registered; the recording service is not.
 * Registration blocks the caller until the service program ends.
 */
#include "monitoringservice.h"

#include "serviceactions.h"
#include "steward.h"
#include "textmessagebox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QTimer>

namespace {
// The same name serves for the state query, the start and the log lookup, and the database one is
// also handed to its installer. The warnings below spell both names out again, so a rename has to
// change them too.
const char* const databaseService = "VORORUZ";
const char* const recordingService = "Orvel_Server";
} // namespace

CMonitoringService::CMonitoringService(QObject* parent)
    : CMonitoringService(QCoreApplication::applicationDirPath(), parent)
{
}

CMonitoringService::CMonitoringService(const QString& programDir, QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_programDir(programDir)
{
    // Every timeout repeats the database check. Failures there that would recur stop the timer, so
    // the same message does not return with each tick; stopping an idle timer does nothing, so
    // MysqlStatus can also be called directly.
    connect(m_timer, &QTimer::timeout, this, &CMonitoringService::MysqlStatus);
}

void CMonitoringService::tell(const QString& text, const QString& detail)
{
    TextMessageBox::failure(nullptr, tr("Orvel"), text, detail, tr("OK"));
}

void CMonitoringService::tellStartFailed(const QString& text, const char* service, const QString& said)
{
    const QString reason = said.isEmpty() ? tr("The service wrote no message while starting.")
                                          : tr("The service's last message: %1").arg(said);
    TextMessageBox::failure(nullptr, tr("Orvel"), text, reason, ServiceActions::serviceLogTail(service), tr("OK"));
}

bool CMonitoringService::start(const char* service, QString* said)
{
    // The log's size is taken before the start, so that only a message written during this attempt
    // is reported and not one left from an earlier run.
    const qint64 logged = ServiceActions::logSize(service);
    const bool started = StartSevice(service) != 0;
    if (!started)
        *said = ServiceActions::lastMessageSince(service, logged);
    // The two-argument form of arg fills both places in one pass, so a "%1" inside the service's
    // message stays as text.
    qDebug().noquote() << QStringLiteral("Service %1 start: %2")
                              .arg(QLatin1String(service), started ? QStringLiteral("succeeded")
                                                                   : QStringLiteral("failed: ") + *said);
    return started;
}

// QProcess::execute returns a negative value when the program cannot be started or crashes,
// otherwise its exit code. So -2 gives "could not be run", 1 gives "ended with the code 1", and
// only 0 counts as success.
bool CMonitoringService::registerService(const QString& program, const QStringList& arguments, QString* reason)
{
    const int code = QProcess::execute(program, arguments);
    if (code != 0)
        *reason = code < 0 ? tr("%1 could not be run.").arg(program) : tr("%1 ended with the code %2.").arg(program).arg(code);
    qDebug().noquote() << QStringLiteral("Service registration by %1: %2")
                              .arg(program, code == 0 ? QStringLiteral("succeeded") : QStringLiteral("failed, code %1").arg(code));
    return code == 0;
}

void CMonitoringService::MysqlStatus()
{
    switch (CheckServiceStatus(databaseService)) {
    case SERVICE_STATUS_STOPPED: {
        QString said;
        if (!start(databaseService, &said)) {
            tellStartFailed(tr("Mysql service is stopped,Start Service Failed"), databaseService, said);
            m_timer->stop();
        }
        break;
    }
    case SERVICE_STATUS_ERROR:
        qWarning().noquote() << "Service VORORUZ: its state cannot be read";
        tell(tr("Mysql service Error"), tr("The service registry cannot be read."));
        m_timer->stop();
        break;
    case SERVICE_STATUS_NOT_INSTALLED: {
        const QString program = QStringLiteral("%1/Database/bin/%2").arg(m_programDir, QStringLiteral("zkmysqld"));
        if (!QFile::exists(program)) {
            qWarning().noquote() << "Service VORORUZ: not registered, and" << program << "is missing";
            tell(tr("Mysql service does not exist!"), tr("%1 is missing.").arg(program));
            m_timer->stop();
            break;
        }
        QString reason;
        // The service name goes along with the install option, so that the next CheckServiceStatus
        // finds the service under the name it asks for.
        if (!registerService(program, {QStringLiteral("-install"), QString::fromLatin1(databaseService)}, &reason)) {
            tell(tr("Registration Mysql Service Failed"), reason);
            break;
        }
        QString said;
        if (!start(databaseService, &said)) {
            tellStartFailed(tr("Mysql service is stopped,Start Service Failed"), databaseService, said);
            m_timer->stop();
        }
        break;
    }
    default:
        break;
    }
}

void CMonitoringService::serverStatus()
{
    switch (CheckServiceStatus(recordingService)) {
    case SERVICE_STATUS_STOPPED: {
        const int answer = TextMessageBox::information(nullptr, tr("Orvel"),
                                                       tr("Orvel Service is stopped,whether to open service?"),
                                                       {tr("Yes"), tr("No")});
        QString said;
        // The answer is the button's index, 0 for Yes. With any other answer start is not called,
        // and said is read only after start has failed and filled it.
        if (answer == 0 && !start(recordingService, &said))
            tellStartFailed(tr("Start Orvel Service Failed"), recordingService, said);
        break;
    }
    case SERVICE_STATUS_ERROR:
        qWarning().noquote() << "Service Orvel_Server: its state cannot be read";
        tell(tr("Orvel Service Error"), tr("The service registry cannot be read."));
        break;
    case SERVICE_STATUS_NOT_INSTALLED: {
        const QString program = QStringLiteral("%1%2%3").arg(m_programDir, QStringLiteral("/"), QStringLiteral("Orvel Watch"));
        if (!QFile::exists(program)) {
            qWarning().noquote() << "Service Orvel_Server: not registered, and" << program << "is missing";
            tell(tr("Orvel Service does not exist!"), tr("%1 is missing.").arg(program));
            break;
        }
        // Registered only; it starts with the next start of the program or by hand.
        QString reason;
        // The program gets its own path as its one argument. QProcess passes list entries whole,
        // so the space in the file name needs no quotes.
        if (!registerService(program, {program}, &reason))
            tell(tr("Registration Orvel Service Failed"), reason);
        break;
    }
    default:
        break;
    }
}
