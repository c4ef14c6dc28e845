#ifndef TESTDATABASE_H
#define TESTDATABASE_H

#include <QByteArray>
#include <QString>

// A schema of its own on the run's throwaway database server, made on
// construction and dropped on destruction, so tests never see each other's rows.
// The program's account ("marlow") gets rights on that schema and on its
// import scratch schema (schema + "_import") only, as on an installation;
// exec() and scalar() run through the fixture's own administrator account.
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
    QByteArray schema() const { return m_schema.toUtf8(); }
    // The fixture's administrator account (all rights; tests only).
    static QByteArray adminUser() { return "orvel_fixture"; }
    static QByteArray adminPassword();

    // Runs one statement on this schema through its own connection.
    bool exec(const QString& sql, QString* error = nullptr) const;
    // First column of the first row of a query, or an invalid value.
    QString scalar(const QString& sql) const;

private:
    QString m_schema;
    QString m_connection;
    QString m_error;
    bool m_valid = false;
};

#endif
