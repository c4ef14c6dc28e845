#include "systemstore.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QtDebug>

static QAtomicInt s_connectionSerial;

namespace {

// After a failed connect, calls fail at once for this long instead of each
// waiting for the server again. ORVEL_RECONNECT_PAUSE_MS sets another length
// (tests that stop the server do not sit out the whole pause).
qint64 reconnectPauseMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ORVEL_RECONNECT_PAUSE_MS", &ok);
    return ok && ms >= 0 ? ms : 3000;
}

// One row per store: the token of its latest outermost transaction, written
// inside that transaction. Rows of stores gone for a day are pruned on load.
const char* const kCommitMarks = "commit_marks";

// Client errors that mean the connection itself is gone.
bool connectionLost(const QSqlError& error)
{
    static const QStringList codes = {
        QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2006"), QStringLiteral("2013"),
        QStringLiteral("2026"), QStringLiteral("2055"), QStringLiteral("1053"), QStringLiteral("1927"),
        QStringLiteral("4031"),
    };
    return codes.contains(error.nativeErrorCode());
}

} // namespace

SystemStore::SystemStore()
    : m_connection(QStringLiteral("almanac_%1").arg(s_connectionSerial.fetchAndAddRelaxed(1)))
    , m_markOwner(QUuid::createUuid().toString(QUuid::WithoutBraces))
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
    m_host = host;
    m_port = port;
    m_user = user;
    m_password = password;
    m_database = database;
    m_given = true;
    m_nextAttempt = 0;
    m_depth = 0;
    m_lockReads = false;
    return open();
}

bool SystemStore::openConnection(const QString& name, int readTimeout, QString* error) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    if (!db.isValid()) {
        *error = QStringLiteral("the MySQL driver of QtSql is missing");
        return false;
    }
    db.setHostName(m_host);
    db.setPort(m_port);
    db.setUserName(m_user);
    db.setPassword(m_password);
    db.setDatabaseName(m_database);
    // No reconnect: a new connection in the middle of a transaction would
    // commit the rest of it without the beginning. Short time-outs: a server
    // that is down or hangs must not hold the GUI thread for long.
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;"
                                        "MYSQL_OPT_WRITE_TIMEOUT=%3;MYSQL_OPT_RECONNECT=0")
                             .arg(connectTimeoutSeconds).arg(readTimeout).arg(writeTimeoutSeconds));
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    // Without server-side prepared statements Qt would paste the values into
    // the statement text; the records are binary, so never allow that.
    if (!db.driver()->hasFeature(QSqlDriver::PreparedQueries)) {
        *error = QStringLiteral("the server offers no prepared statements");
        db.close();
        return false;
    }
    return true;
}

bool SystemStore::open()
{
    {
        QSqlDatabase old = QSqlDatabase::database(m_connection, false);
        if (old.isValid())
            old.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_broken = true;

    if (!openConnection(m_connection, readTimeoutSeconds, &m_lastError)) {
        m_nextAttempt = QDateTime::currentMSecsSinceEpoch() + reconnectPauseMs();
        return false;
    }
    m_broken = false;
    if (!execText(QStringLiteral("SET NAMES utf8mb4"))) {
        QSqlDatabase::database(m_connection, false).close();
        m_broken = true;
        return false;
    }
    return true;
}

bool SystemStore::usable()
{
    // No handle may be held here: open() removes the connection.
    if (!m_broken && QSqlDatabase::database(m_connection, false).isOpen())
        return true;
    if (m_depth > 0) {
        // The server has rolled the transaction back already; going on with a
        // new connection would keep only its end.
        m_lastError = QStringLiteral("the connection to the database broke inside a transaction");
        return false;
    }
    if (!m_given) {
        m_lastError = QStringLiteral("not connected");
        return false;
    }
    if (QDateTime::currentMSecsSinceEpoch() < m_nextAttempt) {
        if (m_lastError.isEmpty())
            m_lastError = QStringLiteral("the database cannot be reached");
        return false;
    }
    return open();
}

bool SystemStore::isOpen() const
{
    return !m_broken && QSqlDatabase::database(m_connection, false).isOpen();
}

void SystemStore::noteError(const QSqlError& error)
{
    m_lastError = error.text();
    if (connectionLost(error))
        m_broken = true;
}

bool SystemStore::prepare(QSqlQuery& query, const QString& sql)
{
    // A statement the server refuses to prepare is never run in another way.
    if (query.prepare(sql))
        return true;
    noteError(query.lastError());
    if (m_lastError.trimmed().isEmpty())
        m_lastError = QStringLiteral("the server refused to prepare a statement");
    return false;
}

bool SystemStore::exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    noteError(query.lastError());
    return false;
}

bool SystemStore::execText(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(sql))
        return true;
    noteError(q.lastError());
    return false;
}

bool SystemStore::createTables()
{
    // Declared in systeminfo.cpp, which owns the table descriptions.
    extern const QVector<const StoreTable*>& allStoreTables();
    if (!usable())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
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
        if (!prepare(q, sql) || !exec(q))
            return false;
        // Also for tables made before the index was: without it every lookup
        // reads the whole table, and deletes grow with the square of the size.
        // Lookups return their rows in stored order, so the order is in the
        // index too; the column-only index of earlier versions is replaced.
        for (const char* column : table->indexed) {
            const QString name = QLatin1String(table->name), col = QLatin1String(column);
            QSqlQuery index(db);
            if (!prepare(index, QStringLiteral("CREATE INDEX IF NOT EXISTS `%1_%2_seq` ON `%1` (`%2`, seq)").arg(name, col))
                || !exec(index))
                return false;
            QSqlQuery old(db);
            if (!prepare(old, QStringLiteral("DROP INDEX IF EXISTS `%1_%2` ON `%1`").arg(name, col)) || !exec(old))
                return false;
        }
    }
    const QString marks = QLatin1String(kCommitMarks);
    QSqlQuery table(db), prune(db);
    return prepare(table, QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (owner CHAR(36) NOT NULL PRIMARY KEY, "
                                         "token CHAR(36) NOT NULL, made DATETIME NOT NULL) "
                                         "ENGINE=InnoDB DEFAULT CHARSET=ascii").arg(marks))
        && exec(table)
        && prepare(prune, QStringLiteral("DELETE FROM `%1` WHERE made < NOW() - INTERVAL 1 DAY").arg(marks))
        && exec(prune);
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
    // A read outside a transaction changes nothing, so one that finds the
    // connection gone may try a fresh one once.
    for (int attempt = 0;; ++attempt) {
        if (!usable())
            return false;
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.setForwardOnly(true);
        if (!prepare(q, QStringLiteral("SELECT rec FROM `%1`%2 ORDER BY seq%3")
                            .arg(QLatin1String(table.name), whereClause(filter), lockClause()))) {
            if (m_broken && m_depth == 0 && attempt == 0)
                continue;
            return false;
        }
        for (const auto& condition : filter)
            q.addBindValue(condition.second);
        if (!exec(q)) {
            if (m_broken && m_depth == 0 && attempt == 0)
                continue;
            return false;
        }
        return readRows(q, table, out);
    }
}

namespace {

QStringList nonEmpty(const QStringList& values)
{
    QStringList keys;
    keys.reserve(values.size());
    for (const QString& v : values)
        if (!v.isEmpty())
            keys << v;
    return keys;
}

QString placeholders(int count)
{
    QString marks;
    marks.reserve(count * 2);
    for (int i = 0; i < count; ++i)
        marks += i ? QStringLiteral(",?") : QStringLiteral("?");
    return marks;
}

} // namespace

bool SystemStore::selectForEach(const StoreTable& table, const QString& column, const QStringList& values,
                                QVector<QByteArray>* out)
{
    const QStringList keys = nonEmpty(values);
    for (int start = 0; start < keys.size(); start += valuesPerStatement) {
        const int count = qMin(valuesPerStatement, keys.size() - start);
        // Each value joined with its place, so that the rows come out value by
        // value (a value given twice gives its rows twice), compared as the
        // column compares, as a filter on the column would.
        QString places;
        places.reserve(count * 24);
        for (int i = 0; i < count; ++i)
            places += i ? QStringLiteral(" UNION ALL SELECT ?, %1").arg(i) : QStringLiteral("SELECT ? AS v, 0 AS place");
        const QString sql = QStringLiteral("SELECT t.rec FROM `%1` t JOIN (%3) k ON t.`%2` = k.v ORDER BY k.place, t.seq%4")
                                .arg(QLatin1String(table.name), column, places, lockClause());
        // As select(): a read outside a transaction may try a fresh connection once.
        for (int attempt = 0;; ++attempt) {
            if (!usable())
                return false;
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            bool ran = prepare(q, sql);
            if (ran) {
                for (int i = 0; i < count; ++i)
                    q.addBindValue(keys.at(start + i));
                ran = exec(q);
            }
            if (ran) {
                if (!readRows(q, table, out))
                    return false;
                break;
            }
            if (!(m_broken && m_depth == 0 && attempt == 0))
                return false;
        }
    }
    return true;
}

QString SystemStore::lockClause() const
{
    return m_lockReads && m_depth > 0 ? QStringLiteral(" FOR UPDATE") : QString();
}

bool SystemStore::lockReadsUntilEnd()
{
    if (m_depth <= 0) {
        m_lastError = QStringLiteral("no transaction to lock reads in");
        return false;
    }
    m_lockReads = true;
    return true;
}

bool SystemStore::readRows(QSqlQuery& q, const StoreTable& table, QVector<QByteArray>* out)
{
    while (q.next()) {
        // A record stored by an older layout, or cut short in a restored
        // dump, is padded to today's size with zeros, as every writer leaves
        // unused bytes, so a text field cut short still ends; a longer one
        // is cut.
        out->append(q.value(0).toByteArray().leftJustified(table.recordSize, '\0', true));
    }
    if (q.lastError().isValid()) {
        noteError(q.lastError());
        return false;
    }
    return true;
}

bool SystemStore::begin()
{
    if (m_depth > 0) {
        if (!usable() || !execText(QStringLiteral("SAVEPOINT almanac_%1").arg(m_depth)))
            return false;
        ++m_depth;
        return true;
    }
    // Nothing is written yet, so a connection found gone may be replaced once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!usable())
            return false;
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.transaction()) {
            m_depth = 1;
            return true;
        }
        noteError(db.lastError());
        if (!m_broken)
            return false;
    }
    return false;
}

bool SystemStore::commit()
{
    if (m_depth <= 0) {
        m_lastError = QStringLiteral("no transaction to commit");
        return false;
    }
    if (m_depth > 1) {
        // Refused or not, this level is over: kept nothing, and the outer
        // transaction still ends the transaction on the connection.
        --m_depth;
        if (usable() && execText(QStringLiteral("RELEASE SAVEPOINT almanac_%1").arg(m_depth)))
            return true;
        if (!m_broken)
            execText(QStringLiteral("ROLLBACK TO SAVEPOINT almanac_%1").arg(m_depth));
        return false;
    }
    m_depth = 0;
    m_lockReads = false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A refused mark is a refused commit: committing without it could not be
    // checked, and a mark lost to a deadlock has taken the transaction along.
    if (!m_broken && markCommit(token)) {
        if (db.commit())
            return true;
        noteError(db.lastError());
        if (m_broken)
            return commitAnswerLost(token);
    }
    if (!m_broken)
        db.rollback();
    return false;
}

bool SystemStore::markCommit(const QString& token)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!prepare(q, QStringLiteral("INSERT INTO `%1` (owner, token, made) VALUES (?, ?, NOW()) "
                                   "ON DUPLICATE KEY UPDATE token = VALUES(token), made = VALUES(made)")
                        .arg(QLatin1String(kCommitMarks))))
        return false;
    q.addBindValue(m_markOwner);
    q.addBindValue(token);
    return exec(q);
}

bool SystemStore::commitAnswerLost(const QString& token)
{
    const QString lost = m_lastError;
    QString why;
    switch (lookUpCommit(token, &why)) {
    case Outcome::Kept:
        qWarning().noquote() << QStringLiteral("Almanac: the connection broke before the server's answer to a commit "
                                               "arrived (%1); a fresh connection found the transaction kept").arg(lost);
        return true;
    case Outcome::NotKept:
        m_lastError = QStringLiteral("the connection broke during the commit (%1); a fresh connection found "
                                     "nothing kept").arg(lost);
        return false;
    case Outcome::Unknown:
        break;
    }
    m_lastError = QStringLiteral("the connection broke during the commit (%1); whether the transaction was kept "
                                 "is unknown: %2").arg(lost, why);
    return false;
}

SystemStore::Outcome SystemStore::lookUpCommit(const QString& token, QString* why) const
{
    const QString name = m_connection + QStringLiteral("_check");
    Outcome outcome = Outcome::Unknown;
    {
        if (openConnection(name, commitCheckSeconds + readTimeoutSeconds, why)) {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            QSqlQuery q(db);
            // The locking read waits while the server still commits or rolls
            // back the cut transaction, and then sees what it left.
            if (!q.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(commitCheckSeconds))
                || !q.prepare(QStringLiteral("SELECT token FROM `%1` WHERE owner = ? LOCK IN SHARE MODE")
                                  .arg(QLatin1String(kCommitMarks)))) {
                *why = q.lastError().text();
            } else {
                q.addBindValue(m_markOwner);
                if (!q.exec())
                    *why = q.lastError().text();
                else
                    outcome = q.next() && q.value(0).toString() == token ? Outcome::Kept : Outcome::NotKept;
            }
        }
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return outcome;
}

void SystemStore::rollback()
{
    if (m_depth <= 0)
        return;
    if (m_depth > 1) {
        --m_depth;
        if (!m_broken)
            execText(QStringLiteral("ROLLBACK TO SAVEPOINT almanac_%1").arg(m_depth));
        return;
    }
    m_depth = 0;
    m_lockReads = false;
    if (!m_broken)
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
        if (!usable())
            return false;
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        if (!prepare(q, QStringLiteral("INSERT INTO `%1` (%2, rec) VALUES %3")
                            .arg(QLatin1String(table.name), names.join(QStringLiteral(", ")),
                                 values.join(QStringLiteral(", ")))))
            return false;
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
    if (!usable())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!prepare(q, QStringLiteral("UPDATE `%1` SET %2, rec = ? WHERE `%3` = ?")
                        .arg(QLatin1String(table.name), sets.join(QStringLiteral(", ")),
                             QLatin1String(table.columns.first().name))))
        return false;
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
    if (!usable())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!prepare(q, QStringLiteral("INSERT INTO `%1` (%2, rec) VALUES (%3, ?) ON DUPLICATE KEY UPDATE %4, rec = VALUES(rec)")
                        .arg(QLatin1String(table.name), names.join(QStringLiteral(", ")),
                             marks.join(QStringLiteral(", ")), sets.join(QStringLiteral(", ")))))
        return false;
    for (const StoreColumn& c : table.columns)
        q.addBindValue(c.value(record));
    q.addBindValue(QByteArray(record, table.recordSize));
    return exec(q);
}

bool SystemStore::remove(const StoreTable& table, const StoreFilter& filter)
{
    if (!usable())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!prepare(q, QStringLiteral("DELETE FROM `%1`%2").arg(QLatin1String(table.name), whereClause(filter))))
        return false;
    for (const auto& condition : filter)
        q.addBindValue(condition.second);
    return exec(q);
}

bool SystemStore::removeWhereIn(const StoreTable& table, const QString& column, const QStringList& values)
{
    // Many rows per statement; a round trip per row made deleting a large
    // installation take seconds.
    const QStringList keys = nonEmpty(values);
    for (int start = 0; start < keys.size(); start += valuesPerStatement) {
        const int rows = qMin(valuesPerStatement, keys.size() - start);
        if (!usable())
            return false;
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        if (!prepare(q, QStringLiteral("DELETE FROM `%1` WHERE `%2` IN (%3)")
                            .arg(QLatin1String(table.name), column, placeholders(rows))))
            return false;
        for (int i = 0; i < rows; ++i)
            q.addBindValue(keys.at(start + i));
        if (!exec(q))
            return false;
    }
    return true;
}
