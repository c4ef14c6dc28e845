/*
 * Writes each non-blank Qt message as one stamped line, opening and closing the log file for every
 * line.
 */
#include "logmessagehandler.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

namespace {

QString prefixOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("Debug:");
    case QtWarningMsg:
        return QStringLiteral("Warning:");
    case QtCriticalMsg:
        return QStringLiteral("Critical:");
    case QtFatalMsg:
        return QStringLiteral("Fatal:");
    default:
        // Info messages end here, so their second pair of brackets stays empty: "<time> <> text ".
        return QString();
    }
}

} // namespace

QString logLine(QtMsgType type, const QDateTime& time, const QString& message)
{
    // One arg call with three texts replaces in a single pass, so a "%1" inside the message stays
    // as it is.
    return QStringLiteral("<%1> <%2> %3 ")
        .arg(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ddd")), prefixOf(type), message);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Q_UNUSED(context)
    // A line that says nothing only hides the ones that do.
    if (message.trimmed().isEmpty())
        return;
    static QMutex mutex;
    // Held until the file is closed, so lines from two threads cannot mix.
    QMutexLocker lock(&mutex);

    const QString line = logLine(type, QDateTime::currentDateTime(), message);
    QFile file(QStringLiteral("Orvel_Management.log"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << line << "\r\n";
    out.flush();
    file.close();
}
