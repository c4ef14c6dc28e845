// Writes the configuration database to an SQL file, or reads one back, with
// the database's own command-line tools, on a thread of its own.
#ifndef SQLOPERATING_H
#define SQLOPERATING_H

#include <QString>
#include <QThread>

class CSQLOperating : public QThread
{
    Q_OBJECT
public:
    // A program whose path contains "mysqldump" exports into file; any
    // other program imports from it.
    CSQLOperating(const QString& program, const QString& file);

    // How long the tool may run before it is killed; 30 s unless set.
    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }

signals:
    // Emitted at the end of run(), before finished(): true only when the
    // tool ran, ended within the time limit and exited with 0; otherwise
    // reason says why (the tool's own error line where it gave one).
    void operationDone(bool succeeded, const QString& reason);

protected:
    void run() override;

private:
    bool exportOrImport();
    bool fail(const QString& reason);

    QString m_program;
    QString m_file;
    QString m_host;
    int m_port;
    int m_timeLimitMs = 30000;
    QString m_reason;
};

#endif
