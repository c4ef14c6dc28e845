#include "systemstore.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

static QAtomicInt s_connectionSerial;

SystemStore::SystemStore()
    : m_connection(QStringLiteral("almanac_%1").arg(s_connectionSerial.fetchAndAddRelaxed(1)))
{
}

SystemStore::~SystemStore()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool SystemStore::connect(const QString& host, int port, const QString& user,
                          const QString& password, const QString& database)
{
    {
        QSqlDatabase old = QSqlDatabase::database(m_connection, false);
        if (old.isValid())
            old.close();
    }
    QSqlDatabase::removeDatabase(m_connection);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_connection);
    if (!db.isValid()) {
        m_lastError = QStringLiteral("the MySQL driver of QtSql is missing");
        return false;
    }
    db.setHostName(host);
    db.setPort(port);
    db.setUserName(user);
    db.setPassword(password);
    db.setDatabaseName(database);
    // A server that is down must not hold the caller for long.
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=3;MYSQL_OPT_READ_TIMEOUT=30;"
                                        "MYSQL_OPT_WRITE_TIMEOUT=30;MYSQL_OPT_RECONNECT=1"));
    if (!db.open()) {
        m_lastError = db.lastError().text();
        return false;
    }
    QSqlQuery names(db);
    names.exec(QStringLiteral("SET NAMES utf8mb4"));
    return true;
}

bool SystemStore::isOpen() const
{
    return QSqlDatabase::database(m_connection, false).isOpen();
}

bool SystemStore::exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    m_lastError = query.lastError().text();
    return false;
}

bool SystemStore::createTables()
{
    // Declared in systeminfo.cpp, which owns the table descriptions.
    extern const QVector<const StoreTable*>& allStoreTables();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen())
        return false;
    for (const StoreTable* table : allStoreTables()) {
        QStringList columns;
        for (const StoreColumn& c : table->columns)
            columns << QStringLiteral("`%1` %2").arg(QLatin1String(c.name), QLatin1String(c.sqlType));
        const QString sql = QStringLiteral(
            "CREATE TABLE IF NOT EXISTS `%1` (seq BIGINT NOT NULL AUTO_INCREMENT UNIQUE, %2, "
            "rec BLOB NOT NULL, PRIMARY KEY (`%3`)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin")
            .arg(QLatin1String(table->name), columns.join(QStringLiteral(", ")),
                 QLatin1String(table->columns.first().name));
        QSqlQuery q(db);
        q.prepare(sql);
        if (!exec(q))
            return false;
    }
    return true;
}

static QString whereClause(const StoreFilter& filter)
{
    if (filter.isEmpty())
        return QString();
    QStringList parts;
    for (const auto& condition : filter)
        parts << QStringLiteral("`%1` = ?").arg(condition.first);
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

bool SystemStore::select(const StoreTable& table, const StoreFilter& filter, QVector<QByteArray>* out)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen()) {
        m_lastError = QStringLiteral("not connected");
        return false;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT rec FROM `%1`%2 ORDER BY seq")
                  .arg(QLatin1String(table.name), whereClause(filter)));
    for (const auto& condition : filter)
        q.addBindValue(condition.second);
    if (!exec(q))
        return false;
    while (q.next()) {
        QByteArray rec = q.value(0).toByteArray();
        // A record stored by an older layout is padded or cut to today's size.
        rec.resize(table.recordSize);
        out->append(rec);
    }
    return true;
}

bool SystemStore::begin()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen()) {
        m_lastError = QStringLiteral("not connected");
        return false;
    }
    if (!db.transaction()) {
        m_lastError = db.lastError().text();
        return false;
    }
    return true;
}

bool SystemStore::commit()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.commit())
        return true;
    m_lastError = db.lastError().text();
    db.rollback();
    return false;
}

void SystemStore::rollback()
{
    QSqlDatabase::database(m_connection, false).rollback();
}

bool SystemStore::insert(const StoreTable& table, const char* record)
{
    return insertMany(table, record, std::size_t(table.recordSize), 1);
}

bool SystemStore::insertMany(const StoreTable& table, const char* first, std::size_t stride, int count)
{
    // Many rows per statement: one round trip each would make a large
    // installation take seconds instead of milliseconds.
    const int perStatement = 250;
    QStringList names;
    QStringList marks;
    for (const StoreColumn& c : table.columns) {
        names << QStringLiteral("`%1`").arg(QLatin1String(c.name));
        marks << QStringLiteral("?");
    }
    marks << QStringLiteral("?");
    const QString row = QStringLiteral("(") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    for (int start = 0; start < count; start += perStatement) {
        const int rows = qMin(perStatement, count - start);
        QStringList values;
        for (int i = 0; i < rows; ++i)
            values << row;
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.prepare(QStringLiteral("INSERT INTO `%1` (%2, rec) VALUES %3")
                      .arg(QLatin1String(table.name), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
        for (int i = 0; i < rows; ++i) {
            const char* record = first + std::size_t(start + i) * stride;
            for (const StoreColumn& c : table.columns)
                q.addBindValue(c.value(record));
            q.addBindValue(QByteArray(record, table.recordSize));
        }
        if (!exec(q))
            return false;
    }
    return true;
}

bool SystemStore::update(const StoreTable& table, const char* record)
{
    QStringList sets;
    for (const StoreColumn& c : table.columns)
        sets << QStringLiteral("`%1` = ?").arg(QLatin1String(c.name));
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE `%1` SET %2, rec = ? WHERE `%3` = ?")
                  .arg(QLatin1String(table.name), sets.join(QStringLiteral(", ")),
                       QLatin1String(table.columns.first().name)));
    for (const StoreColumn& c : table.columns)
        q.addBindValue(c.value(record));
    q.addBindValue(QByteArray(record, table.recordSize));
    q.addBindValue(table.columns.first().value(record));
    return exec(q);
}

bool SystemStore::upsert(const StoreTable& table, const char* record)
{
    QStringList names, marks, sets;
    for (const StoreColumn& c : table.columns) {
        names << QStringLiteral("`%1`").arg(QLatin1String(c.name));
        marks << QStringLiteral("?");
        sets << QStringLiteral("`%1` = VALUES(`%1`)").arg(QLatin1String(c.name));
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO `%1` (%2, rec) VALUES (%3, ?) ON DUPLICATE KEY UPDATE %4, rec = VALUES(rec)")
                  .arg(QLatin1String(table.name), names.join(QStringLiteral(", ")),
                       marks.join(QStringLiteral(", ")), sets.join(QStringLiteral(", "))));
    for (const StoreColumn& c : table.columns)
        q.addBindValue(c.value(record));
    q.addBindValue(QByteArray(record, table.recordSize));
    return exec(q);
}

bool SystemStore::remove(const StoreTable& table, const StoreFilter& filter)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("DELETE FROM `%1`%2").arg(QLatin1String(table.name), whereClause(filter)));
    for (const auto& condition : filter)
        q.addBindValue(condition.second);
    return exec(q);
}
