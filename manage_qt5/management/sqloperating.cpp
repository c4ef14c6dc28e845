#include "sqloperating.h"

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

#include <cstdio>

namespace {

QString firstLines(const QByteArray& text)
{
    return QString::fromLocal8Bit(text).split(QLatin1Char('\n')).mid(0, 5).join(QLatin1String(" | ")).trimmed();
}

QString quoted(const QString& identifier)
{
    QString text = identifier;
    return QLatin1Char('`') + text.replace(QLatin1Char('`'), QLatin1String("``")) + QLatin1Char('`');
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

    bool tables(const QString& schema, QStringList* out)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (!q.prepare(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES "
                                      "WHERE TABLE_SCHEMA = ? AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME"))) {
            m_error = q.lastError().text();
            return false;
        }
        q.addBindValue(schema);
        if (!q.exec()) {
            m_error = q.lastError().text();
            return false;
        }
        while (q.next())
            out->append(q.value(0).toString());
        return true;
    }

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

void CSQLOperating::run()
{
    if (!m_connection.complete) {
        qWarning() << "SQL tool: the database settings are too long; nothing was exported or imported";
        emit operationDone(false);
        return;
    }
    const bool succeeded = m_mode == Export ? exportDatabase() : importDatabase();
    emit operationDone(succeeded);
}

bool CSQLOperating::runTool(const QStringList& toolArguments, bool exporting)
{
    // The password goes to the tool in a file only it and we can read
    // (QTemporaryFile makes it with mode 600), never on a command line.
    QTemporaryFile options(QDir::tempPath() + QLatin1String("/orvel-sql-XXXXXX.cnf"));
    if (!options.open()) {
        qWarning() << "SQL tool: cannot write its option file" << options.errorString();
        return false;
    }
    options.write(QByteArray("[client]\npassword=") + m_connection.password + "\n");
    options.flush();

    QStringList arguments = {
        QLatin1String("--defaults-extra-file=") + options.fileName(),   // must come first
        QLatin1String("--protocol=TCP"),
        QLatin1String("--host=") + QString::fromUtf8(m_connection.host),
        QLatin1String("--port=") + QString::number(m_connection.port),
        QLatin1String("-u") + QString::fromUtf8(m_connection.user),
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

    if (exporting) {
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

bool CSQLOperating::exportDatabase()
{
    return runTool({QLatin1String("--single-transaction"), QString::fromUtf8(m_connection.database)}, true);
}

bool CSQLOperating::importDatabase()
{
    const QString live = QString::fromUtf8(m_connection.database);
    const QString scratch = scratchSchema(live);

    // A file cut short would load only its first tables.
    if (!dumpComplete(m_file)) {
        qWarning() << "SQL import: the file does not end as a complete dump:" << m_file;
        return false;
    }
    WorkerConnection db(m_connection);
    if (!db.isOpen()) {
        qWarning() << "SQL import: cannot reach the database:" << db.error();
        return false;
    }
    // The file is loaded beside the configuration first; only a load that
    // went through to its end replaces the tables, all in one statement.
    if (!db.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quoted(scratch)))
        || !db.exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(quoted(scratch)))) {
        qWarning() << "SQL import: cannot make the scratch schema" << scratch << db.error();
        return false;
    }
    bool succeeded = runTool({QLatin1String("--one-database"), scratch}, false);

    QStringList loaded, current;
    if (succeeded && (!db.tables(scratch, &loaded) || !db.tables(live, &current))) {
        qWarning() << "SQL import: cannot list the tables:" << db.error();
        succeeded = false;
    }
    if (succeeded && loaded.isEmpty()) {
        qWarning() << "SQL import: the file holds no tables of this database";
        succeeded = false;
    }
    if (succeeded) {
        QStringList renames;
        for (const QString& table : qAsConst(loaded)) {
            if (current.contains(table))
                renames << QStringLiteral("%1.%2 TO %3.%4").arg(quoted(live), quoted(table), quoted(scratch),
                                                                 quoted(table + QStringLiteral("__replaced")));
            renames << QStringLiteral("%1.%2 TO %3.%2").arg(quoted(scratch), quoted(table), quoted(live));
        }
        if (!db.exec(QStringLiteral("RENAME TABLE ") + renames.join(QStringLiteral(", ")))) {
            qWarning() << "SQL import: cannot put the imported tables in place:" << db.error();
            succeeded = false;
        }
    }
    // Holds the replaced tables after success, the partial load otherwise.
    if (!db.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quoted(scratch))))
        qWarning() << "SQL import: cannot drop the scratch schema" << scratch << db.error();
    return succeeded;
}
