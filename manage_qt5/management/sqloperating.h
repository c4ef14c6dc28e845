// Writes the configuration database to an SQL file, or reads one back, with
// the database's own command-line tools, on a thread of its own.
#ifndef SQLOPERATING_H
#define SQLOPERATING_H

#include "sqlconnection.h"

#include <QString>
#include <QThread>

class CSQLOperating : public QThread
{
    Q_OBJECT
public:
    enum Mode { Export = 0, Import = 1 };

    // Exports the program's database into file, or imports file into it,
    // with program (the dump or the client tool). The database is the one
    // the program is connected to (SqlConnection::current).
    CSQLOperating(const QString& program, const QString& file, Mode mode);

    // How long the tool may run before it is killed; 30 s unless set.
    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }

    // The schema an import is loaded into before it replaces the tables.
    static QString scratchSchema(const QString& schema);
    // The account the file is loaded with: it may work in the scratch schema
    // and nowhere else. Its password is the program's own.
    static QString importAccount(const QString& account);
    // Where the database service keeps the one procedure the program's
    // account may call to set the import account's password back.
    static QString accountsSchema();

signals:
    // Emitted at the end of run(), before finished(): true only when the
    // whole export or import succeeded (an import that fails has changed
    // nothing); otherwise reason says why (the tool's own error line where
    // it gave one).
    void operationDone(bool succeeded, const QString& reason);

protected:
    void run() override;

private:
    bool runTool(const QStringList& toolArguments, bool exporting, const QString& account);
    bool exportDatabase();
    bool importDatabase();
    bool fail(const QString& reason);

    QString m_program;
    QString m_file;
    Mode m_mode;
    SqlConnection m_connection;
    int m_timeLimitMs = 30000;
    QString m_reason;
};

#endif
