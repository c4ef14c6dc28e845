// The configuration tables behind CSystemInfo: one table per record kind,
// the key fields as columns, and the record itself kept byte for byte.
#ifndef SYSTEMSTORE_H
#define SYSTEMSTORE_H

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <cstddef>
#include <functional>

struct StoreColumn {
    const char* name;
    const char* sqlType;
    std::function<QVariant(const char* record)> value;
};

struct StoreTable {
    const char* name;
    int recordSize;
    QVector<StoreColumn> columns;   // columns[0] is the key
    QVector<const char*> indexed;   // other columns that lookups and deletes go by
};

// A condition "column = value" joined by AND; an empty list selects all.
using StoreFilter = QVector<QPair<QString, QVariant>>;

class SystemStore
{
public:
    SystemStore();
    ~SystemStore();

    // Never reconnects by itself: a connection that breaks fails the running
    // call, and the next call outside a transaction connects again.
    bool connect(const QString& host, int port, const QString& user,
                 const QString& password, const QString& database);
    bool isOpen() const;
    bool createTables();

    // How long a stopped or unreachable server may hold a call, in seconds.
    static constexpr int connectTimeoutSeconds = 2;
    static constexpr int readTimeoutSeconds = 4;
    static constexpr int writeTimeoutSeconds = 4;
    // How long a fresh connection waits for the server to finish a
    // transaction whose COMMIT lost its answer before the outcome counts as
    // unknown.
    static constexpr int commitCheckSeconds = 3;

    // Reads the records matching the filter, in the order they were added.
    bool select(const StoreTable& table, const StoreFilter& filter, QVector<QByteArray>* out);
    // What select() with the column's value as the filter gives for each of
    // the values in turn, in few statements however many values there are.
    // Empty values match nothing.
    bool selectForEach(const StoreTable& table, const QString& column, const QStringList& values,
                       QVector<QByteArray>* out);

    // One write transaction; every step inside runs on it. Transactions nest:
    // an inner one is a savepoint of the outer, so it still stands or falls
    // as a whole, and the outer decides whether anything stays.
    bool begin();
    // When the connection breaks while the outermost COMMIT is under way, a
    // fresh connection finds out whether the server kept the transaction:
    // true when it did, false when it did not or cannot tell (lastError says
    // which).
    bool commit();
    void rollback();
    int depth() const { return m_depth; }
    bool insert(const StoreTable& table, const char* record);
    // count records laid out every stride bytes from first
    bool insertMany(const StoreTable& table, const char* first, std::size_t stride, int count);
    bool update(const StoreTable& table, const char* record);
    bool upsert(const StoreTable& table, const char* record);
    bool remove(const StoreTable& table, const StoreFilter& filter);
    // Every row whose column holds one of the values; empty values match nothing.
    bool removeWhereIn(const StoreTable& table, const QString& column, const QStringList& values);
    // From now until the outermost transaction ends, reads lock what they
    // find, and the room where rows of the same keys would go: another
    // writer's row under those keys waits for the end, and one it has not
    // committed makes the read wait for it. A delete by the keys read then
    // removes exactly the rows read. False outside a transaction.
    bool lockReadsUntilEnd();
    // Values per statement of the two above.
    static constexpr int valuesPerStatement = 5000;

    QString lastError() const { return m_lastError; }
    void setError(const QString& error) { m_lastError = error; }

private:
    enum class Outcome { Kept, NotKept, Unknown };

    bool open();
    // A connection with the given name to the server and schema given to connect().
    bool openConnection(const QString& name, int readTimeout, QString* error) const;
    // Connects again when the connection broke and no transaction runs on it.
    bool usable();
    bool prepare(class QSqlQuery& query, const QString& sql);
    bool exec(class QSqlQuery& query);
    bool readRows(class QSqlQuery& query, const StoreTable& table, QVector<QByteArray>* out);
    bool execText(const QString& sql);
    // What ends a read while reads lock.
    QString lockClause() const;
    void noteError(const class QSqlError& error);
    // Stores token as this store's latest transaction, inside that transaction.
    bool markCommit(const QString& token);
    bool commitAnswerLost(const QString& token);
    Outcome lookUpCommit(const QString& token, QString* why) const;

    QString m_connection;
    QString m_markOwner;   // this store's row in the commit marks
    QString m_lastError;
    QString m_host, m_user, m_password, m_database;
    int m_port = 0;
    bool m_given = false;
    bool m_broken = false;
    qint64 m_nextAttempt = 0;   // no new connection before this (ms since epoch)
    int m_depth = 0;
    bool m_lockReads = false;
};

#endif
