#include "serviceactions.h"

#include "steward.h"
#include "textmessagebox.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {

void logAction(const char* service, const char* action, bool succeeded)
{
    qDebug().noquote() << QStringLiteral("Service %1 %2: %3")
                              .arg(QLatin1String(service), QLatin1String(action),
                                   succeeded ? QStringLiteral("succeeded") : QStringLiteral("failed"));
}

} // namespace

ServiceActions::Outcome ServiceActions::restart(const char* service, const char* cause)
{
    qDebug().noquote() << QStringLiteral("Restart of service %1: %2").arg(QLatin1String(service), QLatin1String(cause));
    Outcome outcome;
    const QString name = QString::fromLatin1(service);
    const bool stopped = StopSevice(service) != 0;
    logAction(service, "stop", stopped);
    if (!stopped) {
        outcome.succeeded = false;
        outcome.message = tr("The service %1 could not be stopped, so it was not started again.").arg(name);
    } else {
        const bool started = StartSevice(service) != 0;
        logAction(service, "start", started);
        if (!started) {
            outcome.succeeded = false;
            outcome.message = tr("The service %1 was stopped but could not be started again.").arg(name);
        }
    }
    if (!outcome.succeeded) {
        outcome.detail = serviceLogTail(service);
        QString path;
        const QStringList lines = lastLines(service, &path);
        if (!lines.isEmpty())
            qWarning().noquote() << QStringLiteral("Service %1, last messages in %2: %3")
                                        .arg(name, path, lines.join(QStringLiteral(" | ")));
    }
    return outcome;
}

bool ServiceActions::restartAndReport(QWidget* parent, const char* service, const char* cause)
{
    const Outcome outcome = restart(service, cause);
    if (!outcome.succeeded)
        TextMessageBox::failure(parent, tr("Orvel"), outcome.message, outcome.detail, tr("OK"));
    return outcome.succeeded;
}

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
    return path.isEmpty() ? 0 : QFileInfo(path).size();
}

QString ServiceActions::lastMessageSince(const char* service, qint64 offset)
{
    QFile log(logPath(service));
    if (!log.open(QIODevice::ReadOnly) || log.size() <= offset)
        return QString();
    log.seek(qMax(offset, log.size() - 4096));
    const QStringList lines = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

QStringList ServiceActions::lastLines(const char* service, QString* path)
{
    *path = logPath(service);
    if (path->isEmpty())
        return {};
    QFile log(*path);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // The log can be long; its end says why the last start ended.
    if (log.size() > 4096)
        log.seek(log.size() - 4096);
    const QStringList lines = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(qMax(0, lines.size() - 3));
}

QString ServiceActions::serviceLogTail(const char* service)
{
    if (!StewardStateDir())
        return tr("The folder of the service registry cannot be used.");
    QString path;
    const QStringList lines = lastLines(service, &path);
    if (lines.isEmpty())
        return tr("The service has written no messages (%1).").arg(path);
    return tr("Last messages of the service (%1):").arg(path) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}
