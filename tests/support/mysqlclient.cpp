/*
 * Writes the server login into an option file, then starts command-line tools that read it, so
 * prepare() has to succeed before run().
 */
#include "mysqlclient.h"
#include "testdatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

bool MysqlClient::prepare(const QTemporaryDir& dir)
{
    m_options = dir.filePath(QStringLiteral("client.cnf"));
    QFile f(m_options);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Set while the file is still empty, before the password goes in.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return f.write("[client]\nuser=" + TestDatabase::user() + "\npassword=" + TestDatabase::password() + "\nhost="
                   + TestDatabase::host() + "\nport=" + QByteArray::number(TestDatabase::port()) + "\n")
        > 0;
}

int MysqlClient::run(const QString& tool, QStringList args, const QString& in, const QString& out) const
{
    QProcess p;
    // The client tools accept this option only as the first argument.
    args.prepend(QStringLiteral("--defaults-extra-file=") + m_options);
    if (!in.isEmpty())
        p.setStandardInputFile(in);
    if (!out.isEmpty())
        p.setStandardOutputFile(out);
    p.start(tool, args);
    // Waits ten minutes at most; a tool that could not start also ends here as -1.
    if (!p.waitForFinished(600000))
        return -1;
    if (p.exitCode() != 0)
        QTextStream(stderr) << p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
