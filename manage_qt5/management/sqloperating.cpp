#include "sqloperating.h"

#include "sqlconnection.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <cstdio>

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
    emit operationDone(succeeded);
}

bool CSQLOperating::exportOrImport()
{
    const bool isExport = m_program.contains(QLatin1String("mysqldump"));

    // The password goes to the tool in a file only it and we can read
    // (QTemporaryFile makes it with mode 600), never on a command line.
    QTemporaryFile options(QDir::tempPath() + QLatin1String("/orvel-sql-XXXXXX.cnf"));
    if (!options.open()) {
        qWarning() << "SQL tool: cannot write its option file" << options.errorString();
        return false;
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
            qWarning() << "SQL export: cannot write beside" << m_file << target.errorString();
            return false;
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
        qWarning() << "SQL tool did not start:" << m_program << process.errorString();
    } else if (!process.waitForFinished(int(deadline.remainingTime()))) {
        qWarning() << "SQL tool did not finish in" << m_timeLimitMs << "ms and was stopped:" << m_program;
    } else if (process.exitStatus() != QProcess::NormalExit) {
        qWarning() << "SQL tool crashed:" << m_program << firstLines(process.readAllStandardError());
    } else if (process.exitCode() != 0) {
        qWarning() << "SQL tool ended with" << process.exitCode() << ":" << m_program
                   << firstLines(process.readAllStandardError());
    } else {
        succeeded = true;
    }
    process.close();

    if (isExport) {
        // rename() replaces the old backup in one step.
        if (succeeded && std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(m_file).constData()) != 0) {
            qWarning() << "SQL export: cannot replace" << m_file;
            succeeded = false;
        }
        if (!succeeded)
            QFile::remove(partial);
    }
    return succeeded;
}
