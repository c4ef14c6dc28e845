#include "sqloperating.h"

#include "sqlconnection.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The account, password and schema of the configuration database.
const char* const account = "marlow";
const char* const password = "739204";
const char* const schema = "farsight";

QString firstLines(const QByteArray& text)
{
    return QString::fromLocal8Bit(text).split(QLatin1Char('\n')).mid(0, 5).join(QLatin1String(" | ")).trimmed();
}

} // namespace

CSQLOperating::CSQLOperating(const QString& program, const QString& file)
    : m_program(QString::fromLocal8Bit(program.toLocal8Bit()))
    , m_file(QString::fromLocal8Bit(file.toLocal8Bit()))
{
    // The tools reach the same database the program uses.
    const SqlConnection connection = SqlConnection::fromSettingsFile();
    m_host = QString::fromUtf8(connection.host);
    m_port = connection.port;
}

void CSQLOperating::run()
{
    const bool succeeded = exportOrImport();
    const bool isExport = m_program.contains(QLatin1String("mysqldump"));
    qDebug().noquote() << QStringLiteral("%1 of the configuration %2 %3: %4")
                              .arg(isExport ? QStringLiteral("Export") : QStringLiteral("Import"),
                                   isExport ? QStringLiteral("to") : QStringLiteral("from"), m_file,
                                   succeeded ? QStringLiteral("succeeded") : QStringLiteral("failed: ") + m_reason);
    emit operationDone(succeeded, m_reason);
}

bool CSQLOperating::fail(const QString& reason)
{
    m_reason = reason;
    return false;
}

bool CSQLOperating::exportOrImport()
{
    const bool isExport = m_program.contains(QLatin1String("mysqldump"));

    // The password goes to the tool in a file only it and we can read
    // (QTemporaryFile makes it with mode 600), never on a command line.
    QTemporaryFile options(QDir::tempPath() + QLatin1String("/orvel-sql-XXXXXX.cnf"));
    if (!options.open()) {
        return fail(QStringLiteral("cannot write the tool's option file: %1").arg(options.errorString()));
    }
    options.write(QByteArray("[client]\npassword=") + password + "\n");
    options.flush();

    const QStringList arguments = {
        QLatin1String("--defaults-extra-file=") + options.fileName(),   // must come first
        QLatin1String("--protocol=TCP"),
        QLatin1String("--host=") + m_host,
        QLatin1String("--port=") + QString::number(m_port),
        QLatin1String("-u") + QLatin1String(account),
        QLatin1String(schema),
    };

    // An export is written beside its target and moved over it only once
    // the dump is complete, so a failed export leaves the old backup alone.
    QString partial;
    QProcess process;
    if (isExport) {
        QTemporaryFile target(m_file + QLatin1String(".XXXXXX"));
        target.setAutoRemove(false);
        if (!target.open()) {
            return fail(QStringLiteral("cannot write in the folder of %1: %2").arg(m_file, target.errorString()));
        }
        partial = target.fileName();
        target.close();
        process.setStandardOutputFile(partial, QIODevice::Truncate);
    } else {
        process.setStandardInputFile(m_file);
    }

    const QDeadlineTimer deadline(m_timeLimitMs);
    process.start(m_program, arguments, QIODevice::ReadWrite);
    bool succeeded = false;
    if (!process.waitForStarted(int(deadline.remainingTime()))) {
        fail(QStringLiteral("%1 did not start: %2").arg(m_program, process.errorString()));
    } else if (!process.waitForFinished(int(deadline.remainingTime()))) {
        fail(QStringLiteral("%1 did not finish in %2 ms and was stopped").arg(m_program).arg(m_timeLimitMs));
    } else if (process.exitStatus() != QProcess::NormalExit) {
        fail(QStringLiteral("%1 crashed: %2").arg(m_program, firstLines(process.readAllStandardError())));
    } else if (process.exitCode() != 0) {
        fail(QStringLiteral("%1 ended with %2: %3")
                 .arg(m_program)
                 .arg(process.exitCode())
                 .arg(firstLines(process.readAllStandardError())));
    } else {
        succeeded = true;
    }
    process.close();

    if (isExport) {
        // rename() replaces the old backup in one step.
        if (succeeded && std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(m_file).constData()) != 0) {
            succeeded = fail(QStringLiteral("cannot replace %1: %2").arg(m_file, QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (!succeeded)
            QFile::remove(partial);
    }
    return succeeded;
}
