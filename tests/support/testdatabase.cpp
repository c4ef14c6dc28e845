#include "testdatabase.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QVariant>

static QAtomicInt s_serial;

int TestDatabase::port()
{
    QFile file(qEnvironmentVariable("ORVEL_TEST_DB_DIR") + QStringLiteral("/port"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromLatin1(file.readAll()).trimmed().toInt();
}

TestDatabase::TestDatabase(const QString& tag)
{
    QString safe = tag;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    m_schema = QStringLiteral("t_%1_%2_%3").arg(safe).arg(QCoreApplication::applicationPid()).arg(s_serial.fetchAndAddRelaxed(1));
    m_connection = QStringLiteral("testdb_") + m_schema;

    if (port() == 0) {
        m_error = QStringLiteral("no test database server (ORVEL_TEST_DB_DIR/port missing)");
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_connection);
    db.setHostName(QString::fromLatin1(host()));
    db.setPort(port());
    db.setUserName(QString::fromLatin1(user()));
    db.setPassword(QString::fromLatin1(password()));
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
    m_valid = q.exec(QStringLiteral("USE `%1`").arg(m_schema));
    if (!m_valid)
        m_error = q.lastError().text();
}

TestDatabase::~TestDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_schema));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool TestDatabase::exec(const QString& sql, QString* error) const
{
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
