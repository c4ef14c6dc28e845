/*
 * Gives a test its own schema through a named administrator connection that the constructor opens
 * and the destructor closes. The constructor stops at the first failure with error() set, and
 * isValid() turns true only after the schema, the grants and the final USE have all worked.
 * exec(), scalar() and snapshot() look that connection up by name and rely on the USE for
 * unqualified table names.
 */
#include "testdatabase.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QVariant>

// Keeps schema and connection names apart when one process makes several fixtures.
static QAtomicInt s_serial;

int TestDatabase::port()
{
    QFile file(qEnvironmentVariable("ORVEL_TEST_DB_DIR") + QStringLiteral("/port"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Text that is not a number gives 0 as well, which the constructor takes for no server.
    return QString::fromLatin1(file.readAll()).trimmed().toInt();
}

QByteArray TestDatabase::adminPassword()
{
    QFile file(qEnvironmentVariable("ORVEL_TEST_DB_DIR") + QStringLiteral("/fixture-admin"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().trimmed();
}

// A schema name as a grant takes it literally ("_" is a wildcard there).
static QString grantName(const QString& schema)
{
    QString literal = schema;
    // "t_a" becomes "t\_a"; unescaped, the grant would also match a schema such as "txa".
    return literal.replace(QLatin1Char('_'), QLatin1String("\\_"));
}

TestDatabase::TestDatabase(const QString& tag)
{
    // Tag "a-b" in process 4711 gives "t_a_b_4711_0" for the first fixture. A full 32 characters
    // of tag with a seven-digit process id and a one-digit serial make 44, or 51 with "_import".
    QString safe = tag;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    // Schema names end at 64 characters, and the import scratch schema adds
    // "_import" to this one.
    m_schema = QStringLiteral("t_%1_%2_%3").arg(safe.left(32)).arg(QCoreApplication::applicationPid()).arg(s_serial.fetchAndAddRelaxed(1));
    m_connection = QStringLiteral("testdb_") + m_schema;

    if (port() == 0) {
        m_error = QStringLiteral("no test database server (ORVEL_TEST_DB_DIR/port missing)");
        return;
    }
    // No database name is set, as the schema does not exist yet; USE selects it at the end.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_connection);
    db.setHostName(QString::fromLatin1(host()));
    db.setPort(port());
    db.setUserName(QString::fromLatin1(adminUser()));
    db.setPassword(QString::fromLatin1(adminPassword()));
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5"));
    if (!db.open()) {
        m_error = db.lastError().text();
        return;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(m_schema))) {
        m_error = q.lastError().text();
        return;
    }
    const QString scratch = QString::fromUtf8(scratchSchema());
    // The server treats the same user name at each host as a separate account.
    for (const char* host : {"127.0.0.1", "localhost"}) {
        const QString account = QStringLiteral("'%1'@'%2'").arg(QString::fromLatin1(user()), QLatin1String(host));
        const QString importer = QStringLiteral("'%1'@'%2'").arg(QString::fromLatin1(importUser()), QLatin1String(host));
        // Run in order: the import account has to exist before its rights are granted.
        const QStringList grants = {
            QStringLiteral("GRANT ALL PRIVILEGES ON `%1`.* TO %2").arg(grantName(m_schema), account),
            QStringLiteral("GRANT ALL PRIVILEGES ON `%1`.* TO %2").arg(grantName(scratch), account),
            QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY '%2'").arg(importer, QString::fromLatin1(password())),
            QStringLiteral("GRANT %1 ON `%2`.* TO %3").arg(QString::fromLatin1(importRights()), grantName(scratch), importer),
        };
        for (const QString& grant : grants) {
            if (!q.exec(grant)) {
                m_error = q.lastError().text();
                return;
            }
        }
    }
    m_valid = q.exec(QStringLiteral("USE `%1`").arg(m_schema));
    if (!m_valid)
        m_error = q.lastError().text();
}

TestDatabase::~TestDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        // Also true after a failed grant, so a half-made fixture is cleaned up too.
        if (db.isOpen()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_schema));
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(QString::fromUtf8(scratchSchema())));
            // Rights outlive a dropped schema; left behind they pile up and
            // show in other tests' reading of the accounts.
            const QString scratch = QString::fromUtf8(scratchSchema());
            for (const char* host : {"127.0.0.1", "localhost"}) {
                // The import account was given nothing on the main schema; that REVOKE may fail,
                // and its result is not looked at.
                for (const QByteArray& name : {user(), importUser()}) {
                    const QString account = QStringLiteral("'%1'@'%2'").arg(QString::fromLatin1(name), QLatin1String(host));
                    for (const QString& schema : {m_schema, scratch})
                        q.exec(QStringLiteral("REVOKE ALL PRIVILEGES ON `%1`.* FROM %2").arg(grantName(schema), account));
                }
            }
            db.close();
        }
    }
    // Comes after the block above so that no QSqlDatabase or query still holds the connection.
    QSqlDatabase::removeDatabase(m_connection);
}

bool TestDatabase::exec(const QString& sql, QString* error) const
{
    // Passing false stops Qt from opening a closed connection, so after a failed login the
    // statement just fails.
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    const bool ok = q.exec(sql);
    if (!ok && error)
        *error = q.lastError().text();
    return ok;
}

QString TestDatabase::scalar(const QString& sql) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(sql) || !q.next())
        return QString();
    return q.value(0).toString();
}

QStringList TestDatabase::snapshot() const
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // The names are collected first because q is reused for each table's statements.
    QStringList tables;
    if (q.exec(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                              "ORDER BY TABLE_NAME")))
        while (q.next())
            tables << q.value(0).toString();
    QStringList out;
    for (const QString& table : tables) {
        QString definition, checksum;
        // A statement that fails leaves its part empty instead of dropping the table from the
        // list.
        if (q.exec(QStringLiteral("SHOW CREATE TABLE `%1`").arg(table)) && q.next())
            definition = q.value(1).toString();
        if (q.exec(QStringLiteral("CHECKSUM TABLE `%1` EXTENDED").arg(table)) && q.next())
            checksum = q.value(1).toString();
        out << table + QLatin1Char('|') + definition + QLatin1Char('|') + checksum;
    }
    return out;
}
