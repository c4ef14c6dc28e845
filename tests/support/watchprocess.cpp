/*
 * Launches a server with port 0, reads the port it picked from its standard output, and ends it
 * with SIGTERM or, failing that, SIGKILL. A start() leaves either m_port or m_error set, and a
 * failed wait for the port goes through stop() before it returns false. Standard error gathers in
 * m_stderr, which start() does not clear, so it spans restarts.
 */
#include "watchprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

WatchProcess::WatchProcess(const QString& stateDir, const QStringList& extraArguments)
    : m_stateDir(stateDir)
    , m_extra(extraArguments)
{
}

WatchProcess::~WatchProcess()
{
    stop();
}

QString WatchProcess::programPath()
{
    return QDir(qEnvironmentVariable("ORVEL_BIN_DIR")).filePath(QStringLiteral("Orvel Watch"));
}

bool WatchProcess::start(int timeoutMs)
{
    m_error.clear();
    m_port = 0;
    const QString program = programPath();
    if (!QFileInfo(program).isExecutable()) {
        m_error = QStringLiteral("no program at %1").arg(program);
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVEL_STATE_DIR"), m_stateDir);
    m_process.setProcessEnvironment(env);
    m_process.setProgram(program);
    m_process.setArguments(QStringList{QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0")} + m_extra);
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = m_process.errorString();
        return false;
    }

    // The server prints one line once it listens: "listening on 127.0.0.1:PORT".
    static const QRegularExpression ready(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    QByteArray out;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // A line may already be buffered, and waitForReadyRead() answers only to new data, so the
        // buffer is checked first.
        if (m_process.canReadLine() || m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            while (m_process.canReadLine()) {
                // Only whole lines are matched, so a port of 45123 that arrives in two pieces is
                // not taken for 451.
                out += m_process.readLine();
                const QRegularExpressionMatch match = ready.match(QString::fromUtf8(out));
                if (match.hasMatch()) {
                    m_port = match.captured(1).toInt();
                    return true;
                }
            }
        } else if (m_process.state() == QProcess::NotRunning) {
            // A server that has exited prints nothing more, so the wait ends here rather than at
            // the deadline.
            break;
        }
    }
    m_stderr += m_process.readAllStandardError();
    m_error = QStringLiteral("the server did not report listening: %1 %2")
                  .arg(QString::fromUtf8(out), QString::fromUtf8(m_stderr));
    stop();
    return false;
}

int WatchProcess::stop()
{
    // A server never started gives 0, QProcess's initial exit code; one that died of a signal
    // gives -1.
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
        m_stderr += m_process.readAllStandardError();
        return -1;
    }
    m_stderr += m_process.readAllStandardError();
    // A server that SIGTERM itself ended, with no handler of its own, counts as crashed and gives
    // -1, though it went in time.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

bool WatchProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

QByteArray WatchProcess::errorOutput()
{
    m_stderr += m_process.readAllStandardError();
    return m_stderr;
}
