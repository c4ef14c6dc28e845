// Every text in the code of the management program (its core and each area)
// and of the schedule library has a finished translation in every shipped
// language. lupdate runs over each group's sources into copies of the
// shipped .ts files, so a text added to the code but not to a file shows up
// as an unfinished entry of that copy.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Group
{
    QString name;
    QStringList sources;   // files or folders handed to lupdate
    QStringList tsFiles;
};

// "<name>_<language>.ts", the language being the last two parts: de_DE.
QString languageOf(const QString& tsPath)
{
    const QStringList parts = QFileInfo(tsPath).completeBaseName().split(QLatin1Char('_'));
    return parts.size() >= 3 ? parts.mid(parts.size() - 2).join(QLatin1Char('_')) : QString();
}

QString sourceRoot()
{
    return qEnvironmentVariable("ORVEL_SOURCE_DIR", QStringLiteral(ORVEL_SOURCE_DIR));
}

QStringList filesIn(const QString& folder, const QStringList& patterns)
{
    QStringList out;
    for (const QString& name : QDir(folder).entryList(patterns, QDir::Files, QDir::Name))
        out << folder + QLatin1Char('/') + name;
    return out;
}

// The core is the top of the program's folder only, as its lupdate target
// reads it; each area and the schedule library are read whole.
QList<Group> groups()
{
    const QString root = sourceRoot();
    const QString program = root + QStringLiteral("/manage_qt5/management");
    QList<Group> out;
    out << Group{ QStringLiteral("core"), filesIn(program, { "*.cpp", "*.h" }),
                  filesIn(program + QStringLiteral("/translation"), { "m_*.ts" }) };
    for (const QString& area : QDir(program).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QStringList ts = filesIn(program + QLatin1Char('/') + area + QStringLiteral("/translation"),
                                       { QStringLiteral("*_*.ts") });
        if (!ts.isEmpty())
            out << Group{ area, { program + QLatin1Char('/') + area }, ts };
    }
    out << Group{ QStringLiteral("timetable"), { root + QStringLiteral("/timetable") },
                  filesIn(root + QStringLiteral("/timetable/translation"), { "timetable_*.ts" }) };
    // The preview's video window draws its own notes in this program.
    out << Group{ QStringLiteral("videownd"), { root + QStringLiteral("/outside/lkframework/videownd.cpp") },
                  filesIn(program + QStringLiteral("/translation"), { "vw_*.ts" }) };
    return out;
}

QStringList languagesOf(const Group& group)
{
    QStringList out;
    for (const QString& path : group.tsFiles) {
        const QString language = languageOf(path);
        if (!out.contains(language))
            out << language;
    }
    out.sort();
    return out;
}

QSet<QString> placeholders(const QString& text)
{
    QSet<QString> out;
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        out.insert(it.next().captured(0));
    return out;
}

// Entries that are unfinished, empty or lose a placeholder of their source:
// "context | source | what".
QStringList faultsOf(const QString& tsPath, int* messages)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("cannot read ") + tsPath };
    QStringList faults;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    bool unfinished = false;
    QStringList forms;
    bool inMessage = false;
    *messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                source.clear();
                forms.clear();
                unfinished = false;
            } else if (name == QLatin1String("source") && inMessage) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                unfinished = !type.isEmpty();   // unfinished, vanished or obsolete
                // Plain text, or one <numerusform> per plural form.
                QString text;
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters()) {
                        text += xml.text();
                    } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        text.clear();
                    } else if (xml.isEndElement() && xml.name() == QLatin1String("numerusform")) {
                        forms << text;
                        text.clear();
                    }
                }
                if (forms.isEmpty())
                    forms << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            ++*messages;
            const QString where = context + QStringLiteral(" | ") + source + QStringLiteral(" | ");
            bool empty = false;
            for (const QString& form : forms)
                empty = empty || form.isEmpty();
            if (unfinished)
                faults << where + QStringLiteral("unfinished or missing");
            else if (empty)
                faults << where + QStringLiteral("empty");
            else if (!placeholders(source).subtract(placeholders(forms.join(QString()))).isEmpty())
                faults << where + QStringLiteral("a placeholder is lost");
        }
    }
    if (xml.hasError())
        faults << tsPath + QStringLiteral(": ") + xml.errorString();
    return faults;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void everyGroupShipsEveryLanguage();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
};

void TestTranslations::everyGroupShipsEveryLanguage()
{
    const QList<Group> all = groups();
    QVERIFY(all.size() >= 2);
    // The core's files say which languages the program ships.
    const QStringList shipped = languagesOf(all.first());
    QVERIFY2(shipped.contains(QStringLiteral("de_DE")) && shipped.contains(QStringLiteral("zh_CN"))
                 && shipped.contains(QStringLiteral("en_US")),
             qPrintable(shipped.join(QLatin1Char(' '))));
    for (const Group& group : all)
        QCOMPARE(languagesOf(group), shipped);
}

void TestTranslations::everyTextIsTranslated_data()
{
    // An area may keep its texts in several files per language: together
    // they must hold every text of the area.
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("tsFiles");
    for (const Group& group : groups()) {
        for (const QString& language : languagesOf(group)) {
            QStringList files;
            for (const QString& ts : group.tsFiles)
                if (languageOf(ts) == language)
                    files << ts;
            QTest::newRow(qPrintable(group.name + QLatin1Char(' ') + language)) << group.sources << files;
        }
    }
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, tsFiles);
    const QString ts = tsFiles.join(QLatin1String(" + "));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(tsFiles.first()).fileName());
    QStringList inputs;
    for (const QString& file : tsFiles)
        inputs << QStringLiteral("-i") << file;
    QProcess lconvert;
    lconvert.setProcessChannelMode(QProcess::MergedChannels);
    lconvert.start(QFileInfo(QStringLiteral(ORVEL_LUPDATE)).absolutePath() + QStringLiteral("/lconvert"),
                   inputs + QStringList{ "-o", copy });
    QVERIFY2(lconvert.waitForFinished(60000), "lconvert did not finish");
    QVERIFY2(lconvert.exitStatus() == QProcess::NormalExit && lconvert.exitCode() == 0, lconvert.readAll().constData());
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ORVEL_LUPDATE),
                  QStringList{ "-no-obsolete", "-locations", "none", "-silent" } + sources + QStringList{ "-ts", copy });
    QVERIFY2(lupdate.waitForFinished(60000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAll().constData());

    int messages = 0;
    const QStringList faults = faultsOf(copy, &messages);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 of %2 entries of %3:\n  ")
                                              .arg(faults.size())
                                              .arg(messages)
                                              .arg(ts)
                                          + faults.join(QStringLiteral("\n  "))));
    QVERIFY2(messages > 0, qPrintable(ts + QStringLiteral(" holds no text")));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
