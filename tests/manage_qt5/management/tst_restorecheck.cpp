// A backup read as the database server reads it. Files written to read one
// way to the check and another way to the server (comments, texts, the
// comments the server runs on some versions only, settings that change how
// it reads texts, tables of another schema) are refused before any of them
// runs; what an export really writes beside them still loads. The import
// says why its account could not be set back, and a file far larger than
// any export is read in bounded memory.
#include "backuptools.h"
#include "opfixture.h"
#include "programguard.h"
#include "restorecheck.h"
#include "sqlconnection.h"
#include "sqloperating.h"
#include "testdatabase.h"
#include "testfiles.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <sys/resource.h>

namespace {

using namespace BackupTools;

const QByteArray kHidden = "SET PASSWORD=PASSWORD(\"x\");";
const QString kNotWritten = QStringLiteral("of the file holds a statement that no export writes (");
const QString kUnchanged = QStringLiteral("The configuration was not changed.");

// The import account's password, plugin and rights; of the schemas other
// tests make and drop meanwhile, none.
QStringList importAccount(const TestDatabase& db)
{
    const QString user = QString::fromLatin1(TestDatabase::importUser());
    QStringList rights;
    const QString schemaRights = db.scalar(
        QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', Host, Db, Select_priv, Insert_priv, Alter_priv, Drop_priv, "
                       "Create_priv, Grant_priv) ORDER BY Host, Db) FROM mysql.db WHERE User = '%1'")
            .arg(user));
    for (const QString& row : schemaRights.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString schema = row.section(QLatin1Char('|'), 1, 1).remove(QLatin1Char('\\'));
        if (!schema.startsWith(QLatin1String("t_")) || schema.startsWith(QString::fromUtf8(db.schema())))
            rights << row;
    }
    return {db.scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', Host, JSON_VALUE(Priv, '$.plugin'), "
                                     "JSON_VALUE(Priv, '$.authentication_string'), JSON_VALUE(Priv, '$.access')) "
                                     "ORDER BY Host) FROM mysql.global_priv WHERE User = '%1'").arg(user)),
            rights.join(QLatin1Char(',')),
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM mysql.tables_priv WHERE User = '%1'").arg(user))};
}

// Sets the import account's password as an administrator would.
bool setImportPassword(const TestDatabase& db, const QString& password)
{
    for (const char* host : {"127.0.0.1", "localhost"})
        if (!db.exec(QStringLiteral("SET PASSWORD FOR '%1'@'%2' = PASSWORD('%3')")
                         .arg(QString::fromLatin1(TestDatabase::importUser()), QLatin1String(host), password)))
            return false;
    return true;
}

long peakMemoryKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestRestoreCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void readsAsTheServerReads_data();
    void readsAsTheServerReads();
    void smugglingRefused_data();
    void smugglingRefused();
    void everySettingOfAnExportLoads();
    void importSaysWhyItsAccountWasNotReset();
    void largeFileReadInBoundedMemory();

private:
    // The program's tables with two users (one whose name holds what opens
    // comments and texts elsewhere) and a device, the real tools beside the
    // working folder, and the program's own export of it all in m_backup.
    bool prepareConfiguration();
    bool importFile(const QByteArray& contents, QString* reason);

    ProgramGuard m_guard;
    OpFixture m_fx;
    QByteArray m_backup;
    QString m_error;
};

void TestRestoreCheck::initTestCase()
{
    QVERIFY2(!realTool("mysqldump", "mariadb-dump").isEmpty() && !realTool("mysql", "mariadb").isEmpty(),
             "the database's client tools are missing");
}

void TestRestoreCheck::cleanup()
{
    m_fx.tearDown();
}

bool TestRestoreCheck::prepareConfiguration()
{
    if (!m_fx.setUp(QStringLiteral("restore_check"))) {
        m_error = m_fx.error();
        return false;
    }
    useDatabase(*m_fx.database());
    std::vector<__tagZkUserInfo> users{makeUser(QStringLiteral("ann"), 1),
                                       makeUser(QStringLiteral("b--\x01'#/*!50800 \\ */ -- ;"), 5)};
    TestDevice door = makeDevice(QStringLiteral("Door"), QStringLiteral("127.0.0.31"), 8000, 2);
    const QString dump = QDir::current().filePath(QStringLiteral("Database/bin/mysqldump"));
    const QString client = QDir::current().filePath(QStringLiteral("Database/bin/mysql"));
    if (!m_fx.addUsers(users) || !m_fx.storeDeviceWithStorage(door)
        || !writeTool(dump, realBehaviour(realTool("mysqldump", "mariadb-dump")))
        || !writeTool(client, realBehaviour(realTool("mysql", "mariadb")))) {
        m_error = QStringLiteral("cannot store the configuration or write the tools");
        return false;
    }
    CSQLOperating exporter(dump, QDir::current().filePath(QStringLiteral("backup.sql")), CSQLOperating::Export);
    if (!runWorker(exporter, &m_error))
        return false;
    m_backup = readFile(QDir::current().filePath(QStringLiteral("backup.sql")));
    return m_backup.contains("INSERT INTO `users`");
}

bool TestRestoreCheck::importFile(const QByteArray& contents, QString* reason)
{
    const QString file = QDir::current().filePath(QStringLiteral("restore.sql"));
    if (!writeFile(file, contents))
        return false;
    CSQLOperating importer(QDir::current().filePath(QStringLiteral("Database/bin/mysql")), file, CSQLOperating::Import);
    return runWorker(importer, reason);
}

// The check alone, on the forms the server reads otherwise than a first
// look does, and on the near misses beside them. The file is loaded into
// the schema "own".
void TestRestoreCheck::readsAsTheServerReads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("refusal");   // empty: accepted; else a part of the reason
    const QString control = QStringLiteral("Line 2 of the file holds the control character %1, which no export writes");
    const QString notWritten = QStringLiteral("Line 2 ") + kNotWritten + QStringLiteral("%1");
    const QByteArray head = "-- MariaDB dump\n";

    // Comments.
    QTest::newRow("dashes and a control byte")
        << head + "ALTER TABLE `t` --\x01'\n;" + kHidden + "\n-- '\nUNLOCK TABLES;" << control.arg("0x01");
    QTest::newRow("dashes and a vertical tab") << head + "ALTER TABLE `t` --\x0b'\n;" << control.arg("0x0b");
    QTest::newRow("dashes and a tab, a quote in the comment") << head + "UNLOCK TABLES; --\t' \nUNLOCK TABLES;" << QString();
    QTest::newRow("dashes at the end of the file") << head + "UNLOCK TABLES;\n--" << QString();
    QTest::newRow("dashes and a word are no comment")
        << head + "INSERT INTO `t` VALUES (1--1);" << QString();
    QTest::newRow("control byte in a comment") << head + "# a \x02 b\nUNLOCK TABLES;" << control.arg("0x02");
    QTest::newRow("control byte in a long comment") << head + "/* a \x7f b */ UNLOCK TABLES;" << control.arg("0x7f");
    QTest::newRow("control byte between words") << head + "UNLOCK\x1fTABLES;" << control.arg("0x1f");
    QTest::newRow("control byte in a name") << head + "LOCK TABLES `a\x01` WRITE;" << control.arg("0x01");
    QTest::newRow("control bytes in a text") << head + "INSERT INTO `t` VALUES ('\x01\x02\x1f\x7f--\x01');" << QString();
    // Comments the server runs: always, never, or on some versions only.
    QTest::newRow("run on every server") << head + "/*!40101 SET NAMES utf8mb4 */;" << QString();
    QTest::newRow("run without a version") << head + "/*! UNLOCK TABLES */;" << QString();
    QTest::newRow("four digits are no version: they run")
        << head + "/*!4010 SET NAMES utf8mb4 */;" << notWritten.arg("4010 SET NAMES");
    QTest::newRow("never run, its code read by the client")
        << head + "ALTER TABLE `t` /*!50800 ' */;" + kHidden + "\n-- ' */\nUNLOCK TABLES;"
        << notWritten.arg("ALTER TABLE `t` /*!50800)");
    QTest::newRow("six digits run on later servers only")
        << head + "ALTER TABLE `t` /*!999999 ' */;" + kHidden + "\n-- ' */\nUNLOCK TABLES;"
        << notWritten.arg("ALTER TABLE `t` /*!999999)");
    QTest::newRow("later servers only, in the dump's own form")
        << head + "ALTER TABLE `t` /*M!999999 ' */;" + kHidden + "\n-- ' */\nUNLOCK TABLES;"
        << notWritten.arg("ALTER TABLE `t` /*M!999999)");
    QTest::newRow("later servers only, a whole statement as the dump writes it")
        << head + "/*M!100616 SET @OLD_NOTE_VERBOSITY=@@NOTE_VERBOSITY, NOTE_VERBOSITY=0 */;\n"
                  "/*M!100616 SET NOTE_VERBOSITY=@OLD_NOTE_VERBOSITY */;"
        << QString();
    QTest::newRow("later servers only, with a text")
        << head + "/*M!100616 SET TIME_ZONE='+00:00' */;" << notWritten.arg("/*M!100616 SET TIME_ZONE=')");
    QTest::newRow("later servers only, two statements")
        << head + "/*M!100616 SET NOTE_VERBOSITY=0; SET NOTE_VERBOSITY=0 */;" << notWritten.arg("/*M!100616 SET NOTE_VERBOSITY=0;)");
    QTest::newRow("later servers only, then more words")
        << head + "/*M!100616 SET NOTE_VERBOSITY=0 */ , SQL_NOTES=0;" << notWritten.arg("/*M!100616 SET NOTE_VERBOSITY=0 */ ,)");
    QTest::newRow("the sandbox line first")
        << QByteArray("/*M!999999\\- enable the sandbox mode */ \n-- MariaDB dump\n") << QString();
    QTest::newRow("the sandbox line later")
        << head + "/*M!999999\\- enable the sandbox mode */" << notWritten.arg("/*M!999999\\)");
    // Settings: the dump's own pairs and its own values only.
    QTest::newRow("the dump's pairs")
        << head + "/*!40101 SET @OLD_SQL_MODE=@@SQL_MODE, SQL_MODE='NO_AUTO_VALUE_ON_ZERO' */;\n"
                  "/*!40101 SET @saved_cs_client     = @@character_set_client */;\n"
                  "/*!40101 SET character_set_client = utf8mb4 */;\n/*!40101 SET character_set_client = @saved_cs_client */;\n"
                  "/*!40101 SET SQL_MODE=@OLD_SQL_MODE */;"
        << QString();
    QTest::newRow("a mode from another setting")
        << head + "SET @OLD_SQL_MODE=@@query_cache_limit;\nSET SQL_MODE=@OLD_SQL_MODE;"
        << notWritten.arg("SET @OLD_SQL_MODE=@@query_cache_limit)");
    QTest::newRow("a mode from a variable of the file's own")
        << head + "SET @m=@@SQL_MODE;" << notWritten.arg("SET @m=@@SQL_MODE)");
    QTest::newRow("a setting from another's variable")
        << head + "SET SQL_MODE=@OLD_TIME_ZONE;" << notWritten.arg("SET SQL_MODE=@OLD_TIME_ZONE)");
    QTest::newRow("a setting no export saves")
        << head + "SET @OLD_OLD_MODE=@@OLD_MODE;" << notWritten.arg("SET @OLD_OLD_MODE=@@OLD_MODE)");
    QTest::newRow("a value no export writes") << head + "SET UNIQUE_CHECKS=2;" << notWritten.arg("SET UNIQUE_CHECKS=2)");
    QTest::newRow("a time zone no export writes")
        << head + "SET TIME_ZONE='+01:00';" << notWritten.arg("SET TIME_ZONE='+01:00')");
    // Names of another schema, in every statement.
    QTest::newRow("altering a table of another schema")
        << head + "ALTER TABLE `t` RENAME TO other.t;" << notWritten.arg("ALTER TABLE `t` RENAME TO other.t)");
    QTest::newRow("a key into another schema")
        << head + "CREATE TABLE `t` (a INT, FOREIGN KEY (a) REFERENCES `other` . `t` (a));"
        << notWritten.arg("CREATE TABLE `t` (a INT, FOREIGN KEY");
    QTest::newRow("rows of another schema")
        << head + "CREATE TABLE `t` (a INT) SELECT a FROM other.t;" << notWritten.arg("CREATE TABLE `t` (a INT) SELECT");
    QTest::newRow("a name after the dot that reads as a number")
        << head + "ALTER TABLE `t` RENAME TO other.1t;" << notWritten.arg("ALTER TABLE `t` RENAME TO other.1t)");
    QTest::newRow("a column of another table in the rows") << head + "INSERT INTO `t` VALUES (t.a);"
                                                           << notWritten.arg("INSERT INTO `t` VALUES (t.a))");
    QTest::newRow("the file's own schema") << head + "ALTER TABLE `own`.`t` DISABLE KEYS;\nLOCK TABLES own.t WRITE;"
                                           << QString();
    QTest::newRow("rows of every kind a dump writes")
        << head + "INSERT INTO `t` VALUES (1,-2.5e-3,1e300,.5,0x1F,b'01',x'1f',_binary 'a\\0\\'b;\\\\',NULL,'x -- y /* z');"
        << QString();
    QTest::newRow("a hex text never closed")
        << head + "INSERT INTO `t` VALUES (x'1f" << notWritten.arg("INSERT INTO `t` VALUES (x'1f)");
    QTest::newRow("the client's delimiter inside a statement")
        << head + "ALTER TABLE `t` delimiter ;;" << QStringLiteral("Line 2 of the file holds the command delimiter");
}

void TestRestoreCheck::readsAsTheServerReads()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, refusal);
    const QString said = RestoreCheck::statementRefusal(file, QStringLiteral("own"));
    if (refusal.isEmpty())
        QVERIFY2(said.isEmpty(), qPrintable(said));
    else
        QVERIFY2(said.contains(refusal), qPrintable(said));
}

// Files built from the program's own export that hide a statement behind a
// form the server reads otherwise, each refused before any of it runs: the
// tables, the import account and its password stay as they were. Beside
// them the near misses an export writes load.
void TestRestoreCheck::smugglingRefused_data()
{
    QTest::addColumn<QByteArray>("statements");   // after the dump's own; LIVE: the live schema
    QTest::addColumn<QString>("refusal");          // empty: it loads

    QTest::newRow("dashes and a control byte")
        << "ALTER TABLE `users` --\x01'\n;" + kHidden + "\n-- '\nUNLOCK TABLES;"
        << QStringLiteral("of the file holds the control character 0x01");
    QTest::newRow("a backslash read literally after a mode from a server setting")
        << "SET @m = @@query_cache_limit;\nSET SQL_MODE = @m;\nALTER TABLE `users` COMMENT 'a\\';" + kHidden
               + "\n-- '\nUNLOCK TABLES;"
        << kNotWritten + QStringLiteral("SET @m = @@query_cache_limit)");
    QTest::newRow("the same in the dump's own variable")
        << "SET @OLD_SQL_MODE = @@query_cache_limit;\nSET SQL_MODE = @OLD_SQL_MODE;\nALTER TABLE `users` COMMENT 'a\\';"
               + kHidden + "\n-- '\nUNLOCK TABLES;"
        << kNotWritten + QStringLiteral("SET @OLD_SQL_MODE = @@query_cache_limit)");
    QTest::newRow("a comment the server never runs")
        << "ALTER TABLE `users` /*!50800 ' */;" + kHidden + "\n-- ' */\nUNLOCK TABLES;"
        << kNotWritten + QStringLiteral("ALTER TABLE `users` /*!50800)");
    QTest::newRow("a comment run by later servers only")
        << "ALTER TABLE `users` /*M!999999 ' */;" + kHidden + "\n-- ' */\nUNLOCK TABLES;"
        << kNotWritten + QStringLiteral("ALTER TABLE `users` /*M!999999)");
    QTest::newRow("a table of another schema")
        << QByteArray("ALTER TABLE `users` RENAME TO LIVE.`users_kept`;")
        << kNotWritten + QStringLiteral("ALTER TABLE `users` RENAME TO `");
    QTest::newRow("a key into another schema")
        << QByteArray("ALTER TABLE `users` ADD CONSTRAINT `kept` FOREIGN KEY (`guid`) REFERENCES LIVE.`users` (`guid`);")
        << kNotWritten + QStringLiteral("ALTER TABLE `users` ADD CONSTRAINT");

    // What an export writes: a user's name holding "--", a control byte,
    // quotes, "#", "/*!50800" and a backslash sits in a text (see
    // prepareConfiguration); comments after dashes and a tab; the settings
    // of a dump tool that saves the notes' verbosity too.
    QTest::newRow("as exported") << QByteArray() << QString();
    QTest::newRow("dashes and a tab") << QByteArray("--\tthe ' end\nUNLOCK TABLES;") << QString();
    QTest::newRow("notes' verbosity")
        << QByteArray("/*M!100616 SET @OLD_NOTE_VERBOSITY=@@NOTE_VERBOSITY, NOTE_VERBOSITY=0 */;\n"
                      "/*M!100616 SET NOTE_VERBOSITY=@OLD_NOTE_VERBOSITY */;")
        << QString();
}

void TestRestoreCheck::smugglingRefused()
{
    QFETCH(QByteArray, statements);
    QFETCH(QString, refusal);
    QVERIFY2(prepareConfiguration(), qPrintable(m_error));
    TestDatabase& db = *m_fx.database();
    // Should the hidden statement run, the next tests' imports still log in.
    const auto restore = qScopeGuard([&db] { setImportPassword(db, QString::fromLatin1(TestDatabase::password())); });
    const QStringList exported = db.snapshot();
    QVERIFY(db.exec("DELETE FROM users WHERE name = 'ann'"));
    const QStringList before = db.snapshot();
    const QStringList account = importAccount(db);
    QVERIFY(!account.first().isEmpty());
    statements.replace("LIVE", "`" + db.schema() + "`");

    QString said;
    const bool loaded = importFile(statements.isEmpty() ? m_backup : dumpFollowedBy(m_backup, statements), &said);
    if (refusal.isEmpty()) {
        QVERIFY2(loaded, qPrintable(said));
        QCOMPARE(db.snapshot(), exported);
    } else {
        QVERIFY2(!loaded, "the file was loaded");
        QVERIFY2(said.startsWith(QStringLiteral("Line ")) && said.contains(refusal), qPrintable(said));
        QVERIFY2(said.endsWith(kUnchanged), qPrintable(said));
        QCOMPARE(db.snapshot(), before);
    }
    QCOMPARE(importAccount(db), account);
    QVERIFY(importAccountLogsIn());
}

// Every setting line the dump tool writes here loads: each one alone after
// the program's own export, so that none is left to the others to pass.
void TestRestoreCheck::everySettingOfAnExportLoads()
{
    QVERIFY2(prepareConfiguration(), qPrintable(m_error));
    QStringList settings;
    for (const QByteArray& line : m_backup.split('\n'))
        if (line.contains(" SET ") || line.startsWith("SET "))
            settings << QString::fromUtf8(line);
    QVERIFY2(settings.size() >= 16, qPrintable(settings.join('\n')));
    for (const QString& line : settings) {
        const QString said = RestoreCheck::statementRefusal("-- MariaDB dump\n" + line.toUtf8() + "\n");
        QVERIFY2(said.isEmpty(), qPrintable(line + ": " + said));
    }
    QString said;
    QVERIFY2(importFile(m_backup, &said), qPrintable(said));
}

// The procedure that sets the import account's password back is gone and
// the password changed: the import fails, and says why.
void TestRestoreCheck::importSaysWhyItsAccountWasNotReset()
{
    QVERIFY2(prepareConfiguration(), qPrintable(m_error));
    TestDatabase& db = *m_fx.database();
    const QString procedure = QStringLiteral("`orvel_accounts`.`reset_import_account`");
    const auto restore = qScopeGuard([&] {
        setImportPassword(db, QString::fromLatin1(TestDatabase::password()));
        db.exec(QStringLiteral("CREATE OR REPLACE PROCEDURE %1() SQL SECURITY DEFINER ALTER USER IF EXISTS "
                               "'marlow_import'@'127.0.0.1' IDENTIFIED BY '%2', 'marlow_import'@'localhost' "
                               "IDENTIFIED BY '%2'")
                    .arg(procedure, QString::fromLatin1(TestDatabase::password())));
        for (const char* host : {"127.0.0.1", "localhost"})
            db.exec(QStringLiteral("GRANT EXECUTE ON PROCEDURE %1 TO 'marlow'@'%2'").arg(procedure, QLatin1String(host)));
    });
    QVERIFY(db.exec(QStringLiteral("DROP PROCEDURE %1").arg(procedure)));
    QVERIFY(setImportPassword(db, QStringLiteral("changed behind its back")));
    QVERIFY(db.exec("DELETE FROM users WHERE name = 'ann'"));
    const QStringList before = db.snapshot();

    QString said;
    QVERIFY(!importFile(m_backup, &said));
    QVERIFY2(said.contains(QRegularExpression(QStringLiteral(
                 "Access denied.* The import account cannot be reset: .*reset_import_account.*\\. The configuration"))),
             qPrintable(said));
    QVERIFY2(said.endsWith(kUnchanged), qPrintable(said));
    QCOMPARE(db.snapshot(), before);
}

// A file of 128 MB, one statement of rows and a hidden one at its end, is
// refused for that one without being held in memory.
void TestRestoreCheck::largeFileReadInBoundedMemory()
{
    TestDatabase db("restore_large");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    useDatabase(db);
    const QString client = QDir::current().filePath(QStringLiteral("Database/bin/mysql"));
    QVERIFY(writeTool(client, QStringLiteral("cat > /dev/null; exit 0")));
    const QString path = QDir::current().filePath(QStringLiteral("large.sql"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("-- MariaDB dump\nINSERT INTO `users` VALUES ");
        QByteArray rows;
        for (int i = 0; i < 1 << 16; ++i)
            rows += "(1,'abc',-2.5,NULL),";
        while (file.size() < (qint64(128) << 20))
            QVERIFY(file.write(rows) == rows.size());
        file.write("(2,'d',0,NULL);\n" + kHidden + "\n-- Dump completed on 2026-01-01\n");
    }
    const auto remove = qScopeGuard([&path] { QFile::remove(path); });
    const long before = peakMemoryKb();

    CSQLOperating importer(client, path, CSQLOperating::Import);
    QString said;
    QVERIFY(!runWorker(importer, &said));
    QVERIFY2(said.startsWith(QStringLiteral("Line 3 ") + kNotWritten + QStringLiteral("SET PASSWORD")), qPrintable(said));
    const long grownKb = peakMemoryKb() - before;
    qInfo("peak memory grew by %ld kB while the file was read", grownKb);
    QVERIFY2(grownKb < 32 * 1024, qPrintable(QString::number(grownKb)));
}

QTEST_MAIN(TestRestoreCheck)
#include "tst_restorecheck.moc"
