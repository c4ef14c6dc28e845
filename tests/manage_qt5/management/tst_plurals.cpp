// A count before a unit reads in the plural form of its language ("5 Tage",
// not "5 Tag"), in the program's compiled texts as start-up loads them, and
// the camera tables still read their own retention texts back as minutes.
#include "cameratexts.h"
#include "editbox.h"
#include "recordproperties.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Installs m_<language>.qm (core and every area) for its lifetime.
class ProgramTexts
{
public:
    explicit ProgramTexts(const QString& language)
    {
        // English is loaded like the others, since its singular and plural forms also come from a
        // file. The folder is taken from the environment, and a failed load installs nothing.
        m_ok = m_texts.load(qEnvironmentVariable("ORVEL_BIN_DIR") + QStringLiteral("/translation/Management/m_")
                            + language + QStringLiteral(".qm"));
        if (m_ok)
            QCoreApplication::installTranslator(&m_texts);
    }
    // Also runs after a failed load, where removing a translator that was never installed does
    // nothing.
    ~ProgramTexts() { QCoreApplication::removeTranslator(&m_texts); }
    bool ok() const { return m_ok; }

private:
    // The application keeps only a pointer to it, so it must live as long as it is installed.
    QTranslator m_texts;
    bool m_ok = false;
};

// The column names must match what the tests fetch. countsInMessages_data() needs two more columns
// and declares its own.
void addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
}

} // namespace

// Each row creates its own ProgramTexts before any widget or text, so a language ends with its
// row.
class PluralsTest : public QObject
{
    Q_OBJECT
private slots:
    void retentionTexts_data();
    void retentionTexts();
    void retentionBoxNamesItsUnit_data();
    void retentionBoxNamesItsUnit();
    void secondsFollowTheirNumber_data();
    void secondsFollowTheirNumber();
    void countsInMessages_data();
    void countsInMessages();
};

// Minutes shown: 1 day, 5 days, 1 hour, 25 hours, 1 minute, 90 minutes.
static const qint64 kMinutes[] = { 1440, 7200, 60, 1500, 1, 90 };

// The expected texts follow the order of kMinutes. The largest unit that divides evenly is used:
// 7200 / 1440 is 5 days, 1500 is no whole number of days but 25 hours, and 90 stays in minutes.
void PluralsTest::retentionTexts_data()
{
    addLanguages();
    QTest::newRow("en_US") << "en_US"
                           << QStringList{ "1 Day", "5 Days", "1 Hour", "25 Hours", "1 Minute", "90 Minutes" };
    QTest::newRow("de_DE") << "de_DE"
                           << QStringList{ "1 Tag", "5 Tage", "1 Stunde", "25 Stunden", "1 Minute", "90 Minuten" };
    // Chinese has a single form, so one and several read alike.
    QTest::newRow("zh_CN") << "zh_CN"
                           << QStringList{ "1 天", "5 天", "1 小时", "25 小时", "1 分钟", "90 分钟" };
}

void PluralsTest::retentionTexts()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    ProgramTexts texts(language);
    QVERIFY(texts.ok());
    QStringList shown;
    for (qint64 minutes : kMinutes) {
        // Each text is read back in the same language at once: "25 Stunden" must give 1500 again,
        // so the parser has to know the singular and the plural words.
        shown << CameraTexts::retention(minutes);
        // The tables' editors start from the shown text.
        QCOMPARE(CameraTexts::retentionMinutes(shown.last()), minutes);
    }
    QCOMPARE(shown, expected);
}

void PluralsTest::retentionBoxNamesItsUnit_data()
{
    addLanguages();
    // After "5" days, after "1" typed over it, after 25 hours.
    QTest::newRow("en_US") << "en_US" << QStringList{ "Days", "Day", "Hours" };
    QTest::newRow("de_DE") << "de_DE" << QStringList{ "Tage", "Tag", "Stunden" };
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{ "天", "天", "小时" };
}

void PluralsTest::retentionBoxNamesItsUnit()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    ProgramTexts texts(language);
    QVERIFY(texts.ok());
    QEditBox box;
    auto* number = box.findChild<QLineEdit*>();
    auto* unit = box.findChild<QComboBox*>();
    QVERIFY(number && unit);
    // The box takes minutes and picks the unit itself: 7200 is shown as 5 with the unit in days.
    box.setText(QStringLiteral("7200"));
    QStringList shown { unit->currentText() };

    // Renaming the unit is no edit of its own: one change, one signal.
    QSignalSpy changes(&box, &QEditBox::textChanged);
    // The spy was attached after the first setText(), so that change isn't counted. Selecting
    // first lets one key replace the 5; clearing the field separately would be a second change.
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("1"));
    QCOMPARE(changes.count(), 1);
    shown << unit->currentText();
    // The unit changed its name but is still days: 1 times 1440.
    QCOMPARE(box.text(), QStringLiteral("1440"));

    // 1500 minutes are 25 hours, so the unit itself changes here, not only its form. The signals
    // were counted before this step.
    box.setText(QStringLiteral("1500"));
    shown << unit->currentText();
    QCOMPARE(shown, expected);
}

void PluralsTest::secondsFollowTheirNumber_data()
{
    addLanguages();
    QTest::newRow("en_US") << "en_US" << QStringList{ "second", "seconds" };
    QTest::newRow("de_DE") << "de_DE" << QStringList{ "Sekunde", "Sekunden" };
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{ "秒", "秒" };
}

void PluralsTest::secondsFollowTheirNumber()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    ProgramTexts texts(language);
    QVERIFY(texts.ok());
    CRecordProperties page;
    // Both fields carry the same object name, so they are told apart by their order in the list.
    const QList<QLineEdit*> fields = page.findChildren<QLineEdit*>(QStringLiteral("btnOpenRAP"));
    QCOMPARE(fields.size(), 2);
    // The unit is the label in the same grid row, right of the field.
    auto unitOf = [&page](QLineEdit* field) {
        // Expects the grid as the second item of the parent's layout. If that item is no grid or
        // doesn't hold the field, the index stays -1 and the result is "<no label>", which fails
        // the comparison readably.
        auto* grid = qobject_cast<QGridLayout*>(field->parentWidget()->layout()->itemAt(1)->layout());
        int index = grid ? grid->indexOf(field) : -1;
        int row = 0, column = 0, rows = 0, columns = 0;
        if (index >= 0)
            grid->getItemPosition(index, &row, &column, &rows, &columns);
        // The next column is the neighbour only while the field spans a single column.
        QLayoutItem* item = index >= 0 ? grid->itemAtPosition(row, column + 1) : nullptr;
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QStringLiteral("<no label>");
    };
    // Different numbers in the two fields show that each unit follows its own field: 1 takes the
    // singular, 10 the plural.
    fields.at(0)->setText(QStringLiteral("1"));
    fields.at(1)->setText(QStringLiteral("10"));
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE((QStringList{ unitOf(fields.at(0)), unitOf(fields.at(1)) }), expected);
}

void PluralsTest::countsInMessages_data()
{
    // context, source, count, expected per language: one and several.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected");
    // Each list holds the text for a count of 1, then for 12. The "%1" stays in the expected texts
    // because translate() fills in only "%n".
    const struct {
        const char* context;
        const char* source;
        QStringList en, de, zh;
    } rows[] = {
        { "CAutoAddDevice", "%n device(s) found.",
          { "1 device found.", "12 devices found." }, { "1 Gerät gefunden.", "12 Geräte gefunden." },
          { "找到 1 个设备。", "找到 12 个设备。" } },
        { "CManualCheckDevice", "%1 of %n device(s) will be added to your system.",
          { "%1 of 1 device will be added to your system.", "%1 of 12 devices will be added to your system." },
          { "%1 von 1 Gerät wird Ihrem System hinzugefügt.", "%1 von 12 Geräten werden Ihrem System hinzugefügt." },
          { "将向系统添加 1 个设备中的 %1 个。", "将向系统添加 12 个设备中的 %1 个。" } },
        { "CAddComplete", "%n channel(s)", { "1 channel", "12 channels" }, { "1 Kanal", "12 Kanälen" },
          { "1 个通道", "12 个通道" } },
        { "Management", "%n device", { "1 device", "12 devices" }, { "1 Gerät", "12 Geräte" },
          { "1 个设备", "12 个设备" } },
    };
    for (const auto& row : rows) {
        const QPair<const char*, QStringList> languages[] = { { "en_US", row.en }, { "de_DE", row.de },
                                                               { "zh_CN", row.zh } };
        // Four messages in three languages make 12 rows. All three parts of the name go into one
        // arg() call; with chained calls, the "%1" inside a message's source would be replaced as
        // well.
        for (const auto& language : languages)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(row.context, row.source, language.first)))
                << language.first << row.context << row.source << language.second;
    }
}

void PluralsTest::countsInMessages()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QStringList, expected);
    ProgramTexts texts(language);
    QVERIFY(texts.ok());
    // translate() takes plain character pointers, so the byte arrays must stay alive through both
    // calls below.
    const QByteArray c = context.toUtf8();
    const QByteArray s = source.toUtf8();
    // The count selects the plural form and replaces "%n". Without a translation the source comes
    // back as "12 device(s) found.", which doesn't match.
    QCOMPARE((QStringList{ QCoreApplication::translate(c, s, nullptr, 1),
                           QCoreApplication::translate(c, s, nullptr, 12) }),
             expected);
}

QTEST_MAIN(PluralsTest)
#include "tst_plurals.moc"
