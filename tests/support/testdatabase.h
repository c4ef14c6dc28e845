#ifndef TESTDATABASE_H
#define TESTDATABASE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// A schema of its own on the run's throwaway database server, made on
// construction and dropped on destruction, so tests never see each other's rows.
// The program's account ("marlow") gets rights on that schema and on its
// import scratch schema (schema + "_import") only, and the import account
// ("marlow_import", same password) the rights to load a dump into the
// scratch schema only, as on an installation; exec() and scalar() run
// through the fixture's own administrator account.
class TestDatabase
{
public:
    explicit TestDatabase(const QString& tag);
    ~TestDatabase();

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }

    static QByteArray host() { return "127.0.0.1"; }
    static int port();                    // 0 when the server is not running
    static QByteArray user() { return "marlow"; }
    static QByteArray password() { return "739204"; }
    static QByteArray importUser() { return "marlow_import"; }
    static QByteArray importRights() { return "SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, ALTER, INDEX, LOCK TABLES"; }
    QByteArray scratchSchema() const { return schema() + "_import"; }
    QByteArray schema() const { return m_schema.toUtf8(); }
    // The fixture's administrator account (all rights; tests only).
    static QByteArray adminUser() { return "orvel_fixture"; }
    static QByteArray adminPassword();

    // Runs one statement on this schema through its own connection.
    bool exec(const QString& sql, QString* error = nullptr) const;
    // First column of the first row of a query, or an invalid value.
    QString scalar(const QString& sql) const;
    // Each table of the schema as "name|definition|checksum", in name
    // order: equal lists, the same tables holding the same rows.
    QStringList snapshot() const;

private:
    QString m_schema;
    QString m_connection;
    QString m_error;
    bool m_valid = false;
};

#endif
