// The configuration tables behind CSystemInfo: one table per record kind,
// the key fields as columns, and the record itself kept byte for byte.
#ifndef SYSTEMSTORE_H
#define SYSTEMSTORE_H

#include <QByteArray>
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
};

// A condition "column = value" joined by AND; an empty list selects all.
using StoreFilter = QVector<QPair<QString, QVariant>>;

class SystemStore
{
public:
    SystemStore();
    ~SystemStore();

    bool connect(const QString& host, int port, const QString& user,
                 const QString& password, const QString& database);
    bool isOpen() const;
    bool createTables();

    // Reads the records matching the filter, in the order they were added.
    bool select(const StoreTable& table, const StoreFilter& filter, QVector<QByteArray>* out);

    // One write transaction; every step inside runs on it.
    bool begin();
    bool commit();
    void rollback();
    bool insert(const StoreTable& table, const char* record);
    // count records laid out every stride bytes from first
    bool insertMany(const StoreTable& table, const char* first, std::size_t stride, int count);
    bool update(const StoreTable& table, const char* record);
    bool upsert(const StoreTable& table, const char* record);
    bool remove(const StoreTable& table, const StoreFilter& filter);

    QString lastError() const { return m_lastError; }
    void setError(const QString& error) { m_lastError = error; }

private:
    bool exec(class QSqlQuery& query);

    QString m_connection;
    QString m_lastError;
};

#endif
