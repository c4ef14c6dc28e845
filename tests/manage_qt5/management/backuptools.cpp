/*
 * Sets up and drives export and import runs for the tests. Shell scripts written to disk take the
 * place of the client tools, logging each call before running a given behaviour, which may hand
 * over to the real tool. The current connection must point at the test schema before a worker is
 * started and waited for.
 */
#include "backuptools.h"

#include "sqlconnection.h"
#include "sqloperating.h"
#include "testdatabase.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStandardPaths>

namespace BackupTools {

QString realTool(const QString& name, const QString& other)
{
    const QString path = QStandardPaths::findExecutable(name);
    // Empty when neither name is on the PATH.
    return path.isEmpty() ? QStandardPaths::findExecutable(other) : path;
}

bool writeTool(const QString& path, const QString& behaviour)
{
    // Both markers are filled in one pass, so a %1 inside behaviour stays as it is. The option
    // file is examined only when it is the first argument, and before behaviour runs.
    const QString script = QStringLiteral(
        "#!/bin/sh\n"
        "log='%1.calls'\n"
        "{ printf 'ARGS'; for a; do printf ' [%s]' \"$a\"; done; echo; } >> \"$log\"\n"
        "case \"$1\" in --defaults-file=*) f=${1#--defaults-file=}\n"
        "  echo \"MODE $(stat -c %a \"$f\")\" >> \"$log\"\n"
        "  grep -qx 'password=739204' \"$f\" && echo PASSWORD-IN-FILE >> \"$log\";;\n"
        "esac\n"
        "%2\n").arg(path, behaviour);
    return writeFile(path, script.toUtf8())
        && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString realBehaviour(const QString& tool)
{
    // exec makes the tool's exit status the script's own, and the quoted "$@" keeps arguments with
    // spaces whole. The path must hold no single quote.
    return QStringLiteral("exec '%1' \"$@\"").arg(tool);
}

void useDatabase(const TestDatabase& db)
{
    SqlConnection c{};
    // qstrncpy cuts a value too long for its field and still terminates it.
    qstrncpy(c.host, TestDatabase::host().constData(), sizeof c.host);
    c.port = TestDatabase::port();
    qstrncpy(c.user, TestDatabase::user().constData(), sizeof c.user);
    qstrncpy(c.password, TestDatabase::password().constData(), sizeof c.password);
    qstrncpy(c.database, db.schema().constData(), sizeof c.database);
    c.complete = true;
    SqlConnection::setCurrent(c);
}

bool runWorker(CSQLOperating& worker, QString* reason, int timeoutMs)
{
    QSignalSpy done(&worker, &CSQLOperating::operationDone);
    worker.start();
    if (!worker.wait(timeoutMs))
        return false;
    QCoreApplication::processEvents();   // the queued report
    // Anything but exactly one report counts as failure and leaves reason untouched.
    if (done.size() != 1)
        return false;
    if (reason)
        *reason = done.at(0).at(1).toString();
    return done.at(0).at(0).toBool();
}

bool importAccountLogsIn(QString* error)
{
    const QString name = QStringLiteral("backuptools_importer");
    bool in = false;
    {
        QSqlDatabase importer = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        importer.setHostName(QString::fromLatin1(TestDatabase::host()));
        importer.setPort(TestDatabase::port());
        importer.setUserName(QString::fromLatin1(TestDatabase::importUser()));
        importer.setPassword(QString::fromLatin1(TestDatabase::password()));
        in = importer.open();
        if (!in && error)
            *error = importer.lastError().text();
        importer.close();
    }
    // The handle must be gone by now, hence the inner block; Qt warns of a connection still in use
    // otherwise.
    QSqlDatabase::removeDatabase(name);
    return in;
}

QByteArray dumpFollowedBy(const QByteArray& dump, const QByteArray& statements)
{
    // The last match counts, since the dumped data may hold the same text: "A\n-- Dump completed"
    // with "B" becomes "A\nB\n-- Dump completed".
    const int last = dump.lastIndexOf("-- Dump completed");
    return dump.left(last) + statements + "\n" + dump.mid(last);
}

} // namespace BackupTools
