/*
 * Sets up a real log file in a temporary folder, writes to it through Hw_Write_Log and reads the
 * file back to check what arrived. The log file and the level are state of the whole process and
 * outlive a test, so the one test that needs no file has to run first and the others set their
 * own. The set-up and write calls answer 0 when they accept a call and -1 when they refuse it.
 * Levels, refused settings, rotation, threads and a change of file are each checked by the lines
 * found on disk.
 */
#include "scribe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

namespace {

// A file that cannot be opened gives an empty list, the same as an empty file. The line break at
// the end of a log leaves one empty piece after the split, which is dropped: "a\nb\n" gives "a",
// "b", "" and so two lines.
QStringList linesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init and cleanup around each
// test and each data row, so moving a slot changes the state it starts from.
class TestScribe : public QObject
{
    Q_OBJECT

private slots:
    // First: the log is set up by a later test, and the library keeps it.
    void nothingIsWrittenBeforeTheFileIsSet();
    void init();
    void cleanup();

    void lineCarriesLevelFunctionAndText();
    void levelFilters_data();
    void levelFilters();
    void badSetUpIsRefused_data();
    void badSetUpIsRefused();
    void rotationKeepsTheGivenNumberOfFiles();
    void threadsWriteWholeLines();
    void aNewFileReplacesTheOld();

private:
    QTemporaryDir* m_dir = nullptr;
};

void TestScribe::nothingIsWrittenBeforeTheFileIsSet()
{
    // init has already set the level to 0 and a filtered line would return 0, so the -1 can only
    // come from the missing file.
    QCOMPARE(Hw_Write_Log(600, "main", "%s", "lost"), -1);
}

void TestScribe::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // The level set by an earlier levelFilters row would otherwise still hold and could swallow
    // the lines of later tests.
    Hw_Set_Log_Level(0);
}

void TestScribe::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

void TestScribe::lineCarriesLevelFunctionAndText()
{
    const QString path = m_dir->filePath("Lookout.log");
    // The limit of 10485760 bytes (10 * 1024 * 1024) is far above what this test writes, so no
    // rotation can move lines away before they are read.
    QCOMPARE(Hw_Set_Log_File(path.toLocal8Bit().constData(), 10485760, 20, ""), 0);
    QCOMPARE(Hw_Write_Log(600, "main", "Start Lookout IP: %s Port: %d", "", 0), 0);
    const QString long1 = QString(5000, 'x');
    // A null function name becomes empty brackets. %05.1f pads to five characters with zeros, so
    // 2.25 comes out as 002.2, and %% as a single percent sign.
    QCOMPARE(Hw_Write_Log(600, nullptr, "%s|%05.1f|%%", long1.toLatin1().constData(), 2.25), 0);
    // A null format is refused and must leave no trace, which is why two lines are expected below
    // and not three.
    QCOMPARE(Hw_Write_Log(600, "main", nullptr), -1);

    const QStringList lines = linesOf(path);
    QCOMPARE(lines.size(), 2);
    // The time and the number after it change from run to run, so they are matched by shape and
    // the rest literally.
    const QRegularExpression form(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[\d+\] \[600\] \[main\] Start Lookout IP:  Port: 0$)");
    QVERIFY2(form.match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
    // Long texts are not cut.
    QVERIFY(lines.at(1).endsWith("[600] [] " + long1 + "|002.2|%"));
}

void TestScribe::levelFilters_data()
{
    QTest::addColumn<int>("setLevel");
    QTest::addColumn<QList<int>>("written");

    const QList<int> all = {100, 300, 599, 600, 601};
    // The set level itself is written: with 300 the line at 300 stays and 100 goes, and with 600
    // the line at 599 goes.
    QTest::newRow("client, 300") << 300 << QList<int>{300, 599, 600, 601};
    QTest::newRow("management, 600") << 600 << QList<int>{600, 601};
    QTest::newRow("everything") << 0 << all;
    QTest::newRow("nothing") << 1000 << QList<int>{};
}

void TestScribe::levelFilters()
{
    QFETCH(int, setLevel);
    QFETCH(QList<int>, written);
    const QString path = m_dir->filePath("level.log");
    QCOMPARE(Hw_Set_Log_File(path.toLocal8Bit().constData(), 10485760, 20, ""), 0);
    Hw_Set_Log_Level(setLevel);
    // A line held back by the level is no failure, so the call returns 0 for all five levels.
    for (const int level : {100, 300, 599, 600, 601})
        QCOMPARE(Hw_Write_Log(level, "f", "line %d", level), 0);

    QList<int> seen;
    for (const QString& line : linesOf(path))
        seen << line.section("line ", 1).toInt();
    QCOMPARE(seen, written);
}

void TestScribe::badSetUpIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("files");

    QTest::newRow("file is a folder") << "." << 1000 << 2;
    QTest::newRow("empty name") << "" << 1000 << 2;
    QTest::newRow("size 0") << "a.log" << 0 << 2;
    QTest::newRow("negative size") << "a.log" << -5 << 2;
    QTest::newRow("no files") << "a.log" << 1000 << 0;
}

void TestScribe::badSetUpIsRefused()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, files);
    const QString good = m_dir->filePath("good.log");
    // A working log comes first, so that the checks below can show that a refused set-up leaves it
    // in use.
    QCOMPARE(Hw_Set_Log_File(good.toLocal8Bit().constData(), 1000, 2, ""), 0);

    // An empty name must stay empty: joined to the folder it would name the folder itself and
    // repeat the first row.
    const QString path = name.isEmpty() ? name : m_dir->filePath(name);
    QCOMPARE(Hw_Set_Log_File(path.toLocal8Bit().constData(), size, files, ""), -1);
    QCOMPARE(Hw_Set_Log_File(nullptr, 1000, 2, ""), -1);
    // The log set up before goes on.
    QCOMPARE(Hw_Write_Log(600, "f", "still here"), 0);
    QVERIFY(linesOf(good).last().endsWith("still here"));
    // The refused sizes and counts must be noticed before the file is created.
    QVERIFY(!QFile::exists(m_dir->filePath("a.log")));
}

void TestScribe::rotationKeepsTheGivenNumberOfFiles()
{
    const QString path = m_dir->filePath("Orvel_Management.log");
    QCOMPARE(Hw_Set_Log_File(path.toLocal8Bit().constData(), 2000, 3, ""), 0);
    // A line takes at least 53 bytes with its line break, so 400 of them need over 21000 bytes,
    // while three files of 2000 hold 6000. The oldest lines must therefore be dropped.
    for (int i = 0; i < 400; ++i)
        QCOMPARE(Hw_Write_Log(600, "main", "line %04d", i), 0);

    const QStringList files = QDir(m_dir->path()).entryList({"Orvel_Management*"}, QDir::Files, QDir::Name);
    // The limit of 3 counts the current file too, so there are two numbered ones. Digits sort
    // before letters, which puts the current file last.
    QCOMPARE(files, (QStringList{"Orvel_Management.1.log", "Orvel_Management.2.log", "Orvel_Management.log"}));
    for (const QString& f : files)
        QVERIFY2(QFileInfo(m_dir->filePath(f)).size() <= 2000, qPrintable(f));
    // The newest line is in the current file, the oldest are gone.
    QVERIFY(linesOf(path).last().endsWith("line 0399"));
    QVERIFY(!linesOf(m_dir->filePath("Orvel_Management.2.log")).first().endsWith("line 0000"));
}

void TestScribe::threadsWriteWholeLines()
{
    const QString path = m_dir->filePath("threads.log");
    QCOMPARE(Hw_Set_Log_File(path.toLocal8Bit().constData(), 10485760, 20, ""), 0);
    const int threads = 8;
    const int perThread = 300;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is copied because the loop changes it while the threads run. The results of the writes
        // are not looked at here; a lost line shows up in the count after the join.
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                Hw_Write_Log(600, "worker", "thread %d line %d end", t, i);
        });
    }
    for (auto& w : workers)
        w.join();

    const QStringList lines = linesOf(path);
    QCOMPARE(lines.size(), threads * perThread);
    const QRegularExpression form(R"(\[600\] \[worker\] thread (\d) line (\d+) end$)");
    // The count alone would miss a lost line made up for by a doubled one, so the pairs of thread
    // and line number must also be 8 * 300 = 2400 different ones.
    QSet<QString> distinct;
    for (const QString& line : lines) {
        const auto m = form.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        distinct.insert(m.captured(1) + "/" + m.captured(2));
    }
    QCOMPARE(distinct.size(), threads * perThread);
}

void TestScribe::aNewFileReplacesTheOld()
{
    const QString first = m_dir->filePath("first.log");
    const QString second = m_dir->filePath("second.log");
    QCOMPARE(Hw_Set_Log_File(first.toLocal8Bit().constData(), 10485760, 20, ""), 0);
    QCOMPARE(Hw_Write_Log(600, "f", "one"), 0);
    QCOMPARE(Hw_Set_Log_File(second.toLocal8Bit().constData(), 10485760, 20, ""), 0);
    QCOMPARE(Hw_Write_Log(600, "f", "two"), 0);
    // Still one line: after the change of file nothing more goes to the first.
    QCOMPARE(linesOf(first).size(), 1);
    QCOMPARE(linesOf(second).size(), 1);
    QVERIFY(linesOf(second).first().endsWith("two"));
}

QTEST_GUILESS_MAIN(TestScribe)
#include "tst_scribe.moc"
