#include "monitoringservice.h"

#include "steward.h"
#include "textmessagebox.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>

namespace {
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
    connect(m_timer, &QTimer::timeout, this, &CMonitoringService::MysqlStatus);
}

void CMonitoringService::tell(const QString& text)
{
    TextMessageBox::information(nullptr, tr("Orvel"), text, {tr("OK")});
}

void CMonitoringService::MysqlStatus()
{
    switch (CheckServiceStatus(databaseService)) {
    case SERVICE_STATUS_STOPPED:
        if (StartSevice(databaseService) == 0) {
            tell(tr("Mysql service is stopped,Start Service Failed"));
            m_timer->stop();
        }
        break;
    case SERVICE_STATUS_ERROR:
        tell(tr("Mysql service Error"));
        m_timer->stop();
        break;
    case SERVICE_STATUS_NOT_INSTALLED: {
        const QString program = QStringLiteral("%1/Database/bin/%2").arg(m_programDir, QStringLiteral("zkmysqld"));
        if (!QFile::exists(program)) {
            tell(tr("Mysql service does not exist!"));
            m_timer->stop();
            break;
        }
        if (QProcess::execute(program, {QStringLiteral("-install"), QString::fromLatin1(databaseService)}) != 0) {
            tell(tr("Registration Mysql Service Failed"));
            break;
        }
        if (StartSevice(databaseService) == 0) {
            tell(tr("Mysql service is stopped,Start Service Failed"));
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
        if (answer == 0 && StartSevice(recordingService) == 0)
            tell(tr("Start Orvel Service Failed"));
        break;
    }
    case SERVICE_STATUS_ERROR:
        tell(tr("Orvel Service Error"));
        break;
    case SERVICE_STATUS_NOT_INSTALLED: {
        const QString program = QStringLiteral("%1%2%3").arg(m_programDir, QStringLiteral("/"), QStringLiteral("Orvel Watch"));
        if (!QFile::exists(program)) {
            tell(tr("Orvel Service does not exist!"));
            break;
        }
        // Registered only; it starts with the next start of the program or by hand.
        if (QProcess::execute(program, {program}) != 0)
            tell(tr("Registration Orvel Service Failed"));
        break;
    }
    default:
        break;
    }
}
