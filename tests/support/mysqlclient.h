#ifndef MYSQLCLIENT_H
#define MYSQLCLIENT_H

#include <QString>
#include <QStringList>

class QTemporaryDir;

// The database server's own command-line tools, logged in as the program's
// account through an option file only we can read, for benchmarks that
// compare the program with what the server does for a plain client.
class MysqlClient
{
public:
    // Writes the option file into dir; false when it cannot.
    bool prepare(const QTemporaryDir& dir);
    // Runs tool (mysql, mysqldump) with args, standard input from in and
    // output to out when given; its exit code, or -1 when it did not end.
    int run(const QString& tool, QStringList args, const QString& in = QString(),
            const QString& out = QString()) const;

private:
    QString m_options;
};

#endif
