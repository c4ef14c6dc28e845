// The set-up scripts as a fresh machine runs them: the private database
// server made where the machine's name resolves nowhere, and its failures
// said plainly.
#include "programaccount.h"
#include "programguard.h"
#include "testfiles.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString script(const QString& name)
{
    return qEnvironmentVariable("ORVEL_SOURCE_DIR") + QLatin1Char('/') + name;
}

struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
        const QString& input = QString())
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!input.isEmpty())
        p.setStandardInputFile(input);
    p.start(program, arguments);
    Run r;
    if (p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit)
        r.code = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

int freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

} // namespace

class TestScripts : public QObject
{
    Q_OBJECT
private slots:
    void databaseWhereTheMachineNameResolvesNowhere();
    void databaseSaysWhyItsDataCannotBeMade();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;
};

void TestScripts::databaseWhereTheMachineNameResolvesNowhere()
{
    QTemporaryDir dir;
    QTemporaryDir scratch;
    QVERIFY(dir.isValid() && scratch.isValid());
    const int port = freePort();
    const Run started = run(script("tests/support/nameless.sh"),
                            {scratch.path(), script("scripts/db.sh"), "start", dir.path(), QString::number(port)},
                            QProcessEnvironment::systemEnvironment());
    if (started.code == 77)
        QSKIP("no user and mount namespaces here to take the machine's name away");
    QVERIFY2(started.code == 0, (started.out + started.err).constData());
    QString error;
    QVERIFY2(ProgramAccount::value(port, "SELECT 1", &error).toInt() == 1, qPrintable(error));
    QCOMPARE(run(script("scripts/db.sh"), {"stop", dir.path()}, QProcessEnvironment::systemEnvironment()).code, 0);
}

void TestScripts::databaseSaysWhyItsDataCannotBeMade()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("data"), "a file where the folder belongs"));
    const Run started = run(script("scripts/db.sh"), {"start", dir.path(), QString::number(freePort())},
                            QProcessEnvironment::systemEnvironment());
    QCOMPARE(started.code, 1);
    QVERIFY2(started.err.startsWith(QStringLiteral("creating the database files in %1/data failed; the output of ")
                                        .arg(dir.path())
                                        .toUtf8()),
             started.err.constData());
    QVERIFY2(started.err.contains("Can't create database directory"), started.err.constData());
}

QTEST_GUILESS_MAIN(TestScripts)
#include "tst_scripts.moc"
