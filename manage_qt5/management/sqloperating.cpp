#include "sqloperating.h"

#include "restorecheck.h"

#include <QAtomicInt>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString firstLines(const QByteArray& text)
{
    return QString::fromLocal8Bit(text).split(QLatin1Char('\n')).mid(0, 5).join(QLatin1String(" | ")).trimmed();
}

// A dump ends with this comment only when the dump tool got to its end.
bool dumpComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 tail = qMin<qint64>(file.size(), 4096);
    file.seek(file.size() - tail);
    const QList<QByteArray> lines = file.read(tail).trimmed().split('\n');
    return !lines.isEmpty() && lines.last().trimmed().startsWith("-- Dump completed");
}

// The program's own connection, opened on this thread (Qt's connections
// belong to the thread that made them).
class WorkerConnection
{
public:
    explicit WorkerConnection(const SqlConnection& c)
    {
        static QAtomicInt serial;
        m_name = QStringLiteral("sqloperating_%1").arg(serial.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
        db.setHostName(QString::fromUtf8(c.host));
        db.setPort(c.port);
        db.setUserName(QString::fromUtf8(c.user));
        db.setPassword(QString::fromUtf8(c.password));
        db.setDatabaseName(QString::fromUtf8(c.database));
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=2;MYSQL_OPT_READ_TIMEOUT=30;"
                                            "MYSQL_OPT_WRITE_TIMEOUT=30;MYSQL_OPT_RECONNECT=0"));
        if (!db.open())
            m_error = db.lastError().text();
    }
    ~WorkerConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

    bool isOpen() const { return QSqlDatabase::database(m_name, false).isOpen(); }
    QString error() const { return m_error; }

    bool exec(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (q.exec(sql))
            return true;
        m_error = q.lastError().text();
        return false;
    }

    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    QString m_error;
};

} // namespace

CSQLOperating::CSQLOperating(const QString& program, const QString& file, Mode mode)
    : m_program(QString::fromLocal8Bit(program.toLocal8Bit()))
    , m_file(QString::fromLocal8Bit(file.toLocal8Bit()))
    , m_mode(mode)
    , m_connection(SqlConnection::current())
{
}

QString CSQLOperating::scratchSchema(const QString& schema)
{
    return schema + QStringLiteral("_import");
}

QString CSQLOperating::accountsSchema()
{
    return QStringLiteral("orvel_accounts");
}

QString CSQLOperating::importAccount(const QString& account)
{
    return account + QStringLiteral("_import");
}

void CSQLOperating::run()
{
    const bool isExport = m_mode == Export;
    bool succeeded = false;
    if (!m_connection.complete)
        fail(tr("The database settings are too long; nothing was exported or imported."));
    else
        succeeded = isExport ? exportDatabase() : importDatabase();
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

bool CSQLOperating::runTool(const QStringList& toolArguments, bool exporting, const QString& account)
{
    // The password goes to the tool in a file only it and we can read
    // (QTemporaryFile makes it with mode 600), never on a command line. The
    // tool reads no other option file: the system's or the user's could give
    // it a pager, an output file or local files.
    QTemporaryFile options(QDir::tempPath() + QLatin1String("/orvel-sql-XXXXXX.cnf"));
    if (!options.open()) {
        return fail(tr("The option file of the database tool cannot be written: %1").arg(options.errorString()));
    }
    options.write(QByteArray("[client]\npassword=") + QByteArray(m_connection.password) + "\n");
    options.flush();

    QStringList arguments = {
        QLatin1String("--defaults-file=") + options.fileName(),   // must come first
        QLatin1String("--default-character-set=utf8mb4"),
        QLatin1String("--protocol=TCP"),
        QLatin1String("--host=") + QString::fromUtf8(m_connection.host),
        QLatin1String("--port=") + QString::number(m_connection.port),
        QLatin1String("-u") + account,
    };
    arguments << toolArguments;

    // An export is written beside its target and moved over it only once
    // the dump is complete, so a failed export leaves the old backup alone.
    QString partial;
    QProcess process;
    if (exporting) {
        QTemporaryFile target(m_file + QLatin1String(".XXXXXX"));
        target.setAutoRemove(false);
        if (!target.open()) {
            return fail(tr("Nothing can be written in the folder of %1: %2").arg(m_file, target.errorString()));
        }
        partial = target.fileName();
        target.close();
        process.setStandardOutputFile(partial, QIODevice::Truncate);
    } else {
        process.setStandardInputFile(m_file);
        // What the file's statements print is of no use to anybody.
        process.setStandardOutputFile(QProcess::nullDevice());
    }

    const QDeadlineTimer deadline(m_timeLimitMs);
    process.start(m_program, arguments, QIODevice::ReadWrite);
    bool succeeded = false;
    if (!process.waitForStarted(int(deadline.remainingTime()))) {
        fail(tr("%1 did not start: %2").arg(m_program, process.errorString()));
    } else if (!process.waitForFinished(int(deadline.remainingTime()))) {
        fail(tr("%1 did not finish in %2 ms and was stopped.").arg(m_program, QString::number(m_timeLimitMs)));
    } else if (process.exitStatus() != QProcess::NormalExit) {
        fail(tr("%1 crashed: %2").arg(m_program, firstLines(process.readAllStandardError())));
    } else if (process.exitCode() != 0) {
        const QByteArray errors = process.readAllStandardError();
        const QString refusal = exporting ? QString() : RestoreCheck::clientRefusal(errors);
        if (!refusal.isEmpty())
            fail(refusal);
        else
            fail(tr("%1 ended with %2: %3").arg(m_program, QString::number(process.exitCode()), firstLines(errors)));
    } else {
        succeeded = true;
    }
    process.close();

    if (exporting) {
        // rename() replaces the old backup in one step.
        if (succeeded && std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(m_file).constData()) != 0) {
            succeeded = fail(tr("%1 cannot be replaced: %2").arg(m_file, QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (!succeeded)
            QFile::remove(partial);
    }
    return succeeded;
}

bool CSQLOperating::exportDatabase()
{
    return runTool({QLatin1String("--single-transaction"), QString::fromUtf8(m_connection.database)}, true,
                   QString::fromUtf8(m_connection.user));
}

bool CSQLOperating::importDatabase()
{
    const QString live = QString::fromUtf8(m_connection.database);
    const QString scratch = scratchSchema(live);
    const QString unchanged = QLatin1Char(' ') + tr("The configuration was not changed.");

    // A file cut short would load only its first tables.
    if (!dumpComplete(m_file)) {
        return fail(tr("%1 does not end as a complete dump does.").arg(m_file) + unchanged);
    }
    // Only what an export writes runs at all: a statement of any other kind
    // could reach beyond the tables, say the import account's own password.
    {
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly)) {
            return fail(tr("%1 cannot be read: %2").arg(m_file, file.errorString()) + unchanged);
        }
        const QString refusal = RestoreCheck::statementRefusal(file, scratch);
        if (!refusal.isEmpty())
            return fail(refusal + unchanged);
    }
    WorkerConnection db(m_connection);
    if (!db.isOpen()) {
        return fail(tr("The database cannot be reached: %1").arg(db.error()) + unchanged);
    }
    // The import account's password is the program's, whatever happened to
    // it since: the database service lets the program's account set it back
    // (and nothing else) before each load.
    // Should that fail, a load that cannot log in says why.
    QString notReset;
    if (!db.exec(QStringLiteral("CALL %1.%2()").arg(RestoreCheck::quoted(accountsSchema()),
                                                     RestoreCheck::quoted(QStringLiteral("reset_import_account"))))) {
        qWarning().noquote() << "SQL import: the import account's password cannot be set:" << db.error();
        notReset = QLatin1Char(' ') + tr("The import account cannot be reset: %1.").arg(db.error());
    }
    // The file is loaded beside the configuration first, by an account that
    // can reach nothing else; only a load that went through to its end, and
    // brought nothing but tables of the configuration's own shape, replaces
    // the tables, all in one statement.
    if (!db.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(RestoreCheck::quoted(scratch)))
        || !db.exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(RestoreCheck::quoted(scratch)))) {
        return fail(tr("The scratch schema %1 cannot be made: %2").arg(scratch, db.error()) + unchanged);
    }
    // Binary mode hands every command of the client but the delimiter and
    // the character set to the server, which finds no statement in it. The
    // sandbox and the local files turned off are a second lock behind it.
    bool succeeded = runTool({QLatin1String("--binary-mode"), QLatin1String("--sandbox"),
                              QLatin1String("--local-infile=0"), scratch},
                             false, importAccount(QString::fromUtf8(m_connection.user)));
    if (!succeeded)
        m_reason += notReset + unchanged;

    QStringList loaded;
    if (succeeded) {
        const QString refusal = RestoreCheck::loadedTablesRefusal(db.database(), live, scratch, &loaded);
        if (!refusal.isEmpty())
            succeeded = fail(refusal + unchanged);
    }
    if (succeeded && loaded.isEmpty()) {
        succeeded = fail(tr("The file holds no tables of this database.") + unchanged);
    }
    if (succeeded) {
        QStringList renames;
        for (const QString& table : qAsConst(loaded)) {
            renames << QStringLiteral("%1.%2 TO %3.%4")
                           .arg(RestoreCheck::quoted(live), RestoreCheck::quoted(table), RestoreCheck::quoted(scratch),
                                RestoreCheck::quoted(table + QStringLiteral("__replaced")));
            renames << QStringLiteral("%1.%2 TO %3.%2")
                           .arg(RestoreCheck::quoted(scratch), RestoreCheck::quoted(table), RestoreCheck::quoted(live));
        }
        if (!db.exec(QStringLiteral("RENAME TABLE ") + renames.join(QStringLiteral(", ")))) {
            succeeded = fail(tr("The imported tables cannot be put in place: %1").arg(db.error()));
        }
    }
    // Holds the replaced tables after success, the partial load otherwise.
    if (!db.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(RestoreCheck::quoted(scratch))))
        qWarning() << "SQL import: cannot drop the scratch schema" << scratch << db.error();
    return succeeded;
}
