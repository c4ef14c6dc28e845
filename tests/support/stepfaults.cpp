#include "stepfaults.h"

#include "testdatabase.h"

#include <QtTest>

QString StepHook::step;
std::function<void()> StepHook::fault;
QStringList StepHook::lines;
QtMessageHandler StepHook::previous = nullptr;

void StepHook::handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg) {
        lines << text;
        if (!step.isEmpty() && text.startsWith(step) && fault) {
            step.clear();
            fault();
        }
    }
    if (previous && type != QtDebugMsg)
        previous(type, context, text);
}

void StepHook::arm(const QString& text, std::function<void()> action)
{
    step = text;
    fault = std::move(action);
    lines.clear();
}

void StepHook::install()
{
    previous = qInstallMessageHandler(handler);
}

void StepHook::uninstall()
{
    arm(QString(), nullptr);
    qInstallMessageHandler(previous);
    previous = nullptr;
}

void killConnections(const TestDatabase* db)
{
    const QString schema = QString::fromUtf8(db->schema());
    const QString ids = db->scalar(
        QStringLiteral("SELECT GROUP_CONCAT(ID) FROM information_schema.PROCESSLIST WHERE USER = '%1' AND DB = '%2'")
            .arg(QString::fromLatin1(TestDatabase::user()), schema));
    QVERIFY2(!ids.isEmpty(), "no connection of the program found");
    for (const QString& id : ids.split(QLatin1Char(',')))
        db->exec(QStringLiteral("KILL CONNECTION %1").arg(id));
}

QString tableDigest(const TestDatabase* db, const QString& table)
{
    return db->scalar(QStringLiteral("SELECT CONCAT(COUNT(*), '/', COALESCE(MD5(GROUP_CONCAT(HEX(rec) ORDER BY seq)), "
                                     "'-')) FROM `%1`")
                          .arg(table));
}
