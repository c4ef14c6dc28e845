/*
 * Drives the settings dialog with real files: empty translation files beside the test program and
 * a settings file in the current directory. The tests check which languages it offers and
 * preselects, when it stores the chosen code, and whether it ends the program with code 773. Files
 * and stored code have to be in place before the dialog is built, since its list is checked
 * straight after construction. Message boxes hold up the code that opens them, so a polling timer
 * has to be running before the click that leads to one.
 */
#include "infoset.h"

#include "testworkdir.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

QString translationDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translation/Management");
}

// Puts exactly these (empty) files into the translation folder beside the program.
void provideTranslations(const QStringList& files)
{
    // Removing the folder first keeps one row's files out of the next; with an empty list it stays
    // missing, which is the "no folder" case.
    QDir(translationDir()).removeRecursively();
    if (files.isEmpty())
        return;
    QDir().mkpath(translationDir());
    for (const QString& name : files) {
        QFile file(translationDir() + QLatin1Char('/') + name);
        // Opening for writing creates the file, and the destructor closes it. With no content
        // inside, the dialog can go by the names alone.
        file.open(QIODevice::WriteOnly);
    }
}

void storeCode(const QString& code)
{
    // The name is relative, so the file lands in the current directory. The destructor writes it
    // out, so the code is on disk when this returns.
    QSettings settings(QStringLiteral("OrvelManagementConfig.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Language/Language"), code);
}

QString storedCode()
{
    return QSettings(QStringLiteral("OrvelManagementConfig.ini"), QSettings::IniFormat)
        .value(QStringLiteral("Language/Language"))
        .toString();
}

QStringList offered(const CInfoSet& dialog)
{
    const QComboBox* box = dialog.findChild<QComboBox*>();
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    return names;
}

// Matches the untranslated text exactly, so it relies on no translation being loaded. The dialog's
// button reads "OK", the restart question's "Ok".
QPushButton* okButton(const CInfoSet& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("OK"))
            return button;
    }
    return nullptr;
}

struct Question {
    QString title;
    QString text;
    QStringList buttons;
    QString storedWhenAsked;
};

// Answers the restart question when it appears, noting what it said and what
// the settings file held at that moment.
void answerQuestion(const QString& answer, Question* seen)
{
    // Has no parent and deletes itself after the first visible message box. It keeps firing while
    // a box is open because a modal box runs its own event loop.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, seen] {
        // The settings dialog can itself be the active modal widget; the cast then gives null and
        // polling goes on.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->storedWhenAsked = storedCode();
        // All button texts are gathered before any click, because the click closes the box and
        // ends the search.
        for (QAbstractButton* button : box->buttons()) {
            seen->buttons << button->text();
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == answer) {
                button->click();
                return;
            }
        }
    });
    poll->start();
}

} // namespace

class InfoSetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offersLanguagesPresent_data();
    void offersLanguagesPresent();
    void preselectsTheCurrentLanguage_data();
    void preselectsTheCurrentLanguage();
    void storesTheCodeBeforeAsking_data();
    void storesTheCodeBeforeAsking();
    void okRestartsWithCode773_data();
    void okRestartsWithCode773();

private:
    QScopedPointer<TestWorkDir> m_work;
};

void InfoSetTest::init()
{
    // Runs before every data row, so no stored language carries over from one row to the next.
    m_work.reset(new TestWorkDir);
    QVERIFY(m_work->isValid());
}

void InfoSetTest::cleanup()
{
    // The translation folder lies beside the program, not in the work directory, so it has to be
    // removed separately.
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/translation")).removeRecursively();
    m_work.reset();
}

void InfoSetTest::offersLanguagesPresent_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("two, in file-name order") << QStringList{ "m_en_US.qm", "m_de_DE.qm" }
                                             << QStringList{ "German", "English" };
    // Only exact m_ names with a known code count. Dutch comes from af_ZA and not nl_NL,
    // Portuguese from pt_PTe and not pt_PT, and xx_YY is left out.
    QTest::newRow("odd codes and other files")
        << QStringList{ "m_pt_PTe.qm", "qt_de_DE.qm", "m_af_ZA.qm", "o_en_US.qm", "vw_en_US.qm", "m_en_US.qm",
                        "m_pt_PT.qm", "m_nl_NL.qm", "m_xx_YY.qm", "m_zh_CN.qm" }
        << QStringList{ "Dutch", "English", "Portuguese", "Chinese" };
    QTest::newRow("file names are case-sensitive") << QStringList{ "M_EN_US.qm", "m_en_us.qm", "m_ru_RU.qm" }
                                                   << QStringList{ "Russian" };
    QTest::newRow("no folder") << QStringList{} << QStringList{};
}

void InfoSetTest::offersLanguagesPresent()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);

    provideTranslations(files);
    CInfoSet dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(offered(dialog), names);
}

void InfoSetTest::preselectsTheCurrentLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");

    QTest::newRow("English") << "en_US" << "English";
    QTest::newRow("German") << "de_DE" << "German";
    QTest::newRow("Portuguese with its e") << "pt_PTe" << "Portuguese";
    QTest::newRow("file missing") << "fr_FR" << "";
    QTest::newRow("not a language of ours") << "xx_YY" << "";
    QTest::newRow("nothing stored") << "" << "";
}

void InfoSetTest::preselectsTheCurrentLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);

    // German comes first in this list, so a dialog that fell back to its first entry would fail
    // the rows expecting no selection.
    provideTranslations({ "m_de_DE.qm", "m_en_US.qm", "m_pt_PTe.qm" });
    storeCode(code);
    CInfoSet dialog;
    const QComboBox* box = dialog.findChild<QComboBox*>();
    QCOMPARE(box->currentText(), shown);
    if (shown.isEmpty())
        QCOMPARE(box->currentIndex(), -1);
}

void InfoSetTest::storesTheCodeBeforeAsking_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("code");

    const QStringList all = { "m_af_ZA.qm", "m_de_DE.qm", "m_en_US.qm", "m_pt_PTe.qm" };
    QTest::newRow("Portuguese") << all << "Portuguese" << "pt_PTe";
    QTest::newRow("Dutch") << all << "Dutch" << "af_ZA";
    QTest::newRow("German") << all << "German" << "de_DE";
    // With nothing to choose, OK still stores: the empty code replaces en_US.
    QTest::newRow("empty list") << QStringList{} << "" << "";
}

void InfoSetTest::storesTheCodeBeforeAsking()
{
    QFETCH(QStringList, files);
    QFETCH(QString, choice);
    QFETCH(QString, code);

    provideTranslations(files);
    storeCode(QStringLiteral("en_US"));
    CInfoSet dialog;
    dialog.show();
    auto* box = dialog.findChild<QComboBox*>();
    if (!choice.isEmpty())
        box->setCurrentText(choice);
    // Setting a text the list lacks leaves the selection alone, so this catches a missing language
    // before the click.
    QCOMPARE(box->currentText(), choice);

    Question question;
    // Has to start before the click, which returns only after the question has been answered.
    answerQuestion(QStringLiteral("Cancel"), &question);
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);

    QCOMPARE(question.title, QStringLiteral("Orvel"));
    QCOMPARE(question.text, QStringLiteral("The application must be restarted before the new language settings are "
                                           "applied, Whether to restart?"));
    QCOMPARE(question.buttons, (QStringList{ "Ok", "Cancel" }));
    // The first comparison shows the code was already written when the question appeared, the
    // second that Cancel does not take it back.
    QCOMPARE(question.storedWhenAsked, code);
    QCOMPARE(storedCode(), code);
    // Cancel closes the dialog and the program goes on.
    QVERIFY(!dialog.isVisible());
}

void InfoSetTest::okRestartsWithCode773_data()
{
    // The main window's check: a page with changes it could not save
    // keeps the program running; the new language waits for the next start.
    QTest::addColumn<int>("check");   // 0 none, 1 lets the program go, 2 refuses
    QTest::addColumn<int>("code");
    QTest::newRow("no check") << 0 << 773;
    QTest::newRow("page saved") << 1 << 773;
    // -999 is the guard timer's own exit code, so it means that nothing else ended the program.
    QTest::newRow("page refused") << 2 << -999;
}

void InfoSetTest::okRestartsWithCode773()
{
    QFETCH(int, check);
    QFETCH(int, code);
    provideTranslations({ "m_de_DE.qm", "m_en_US.qm" });
    storeCode(QStringLiteral("en_US"));
    // The main window stays open behind the dialog, as in the program.
    QWidget window;
    window.show();
    CInfoSet dialog;
    int asked = 0;
    Question question;
    Question told;
    if (check != 0) {
        dialog.setLeaveCheck([&asked, &told, check] {
            ++asked;
            // Started only here, after the restart question was answered. Started earlier, this
            // poll could catch that question instead of the notice that follows a refusal.
            if (check == 2)
                answerQuestion(QStringLiteral("OK"), &told);
            return check == 1;
        });
    }

    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-999); });
    // Runs once the outer event loop has started, since an exit requested before then would have
    // no effect.
    QTimer::singleShot(0, [&] {
        dialog.findChild<QComboBox*>()->setCurrentText(QStringLiteral("German"));
        answerQuestion(QStringLiteral("Ok"), &question);
        // Queued because exec() blocks: the click is delivered inside the dialog's own loop, when
        // the poll for the question is already running.
        QTimer::singleShot(0, okButton(dialog), &QPushButton::click);
        dialog.exec();
        // A restart ends the loop at once; otherwise the program goes on.
        guard.start(check == 2 ? 300 : 10000);
    });
    QCOMPARE(QApplication::exec(), code);

    // The check is consulted exactly once for a restart, whether it agrees or refuses.
    QCOMPARE(asked, check == 0 ? 0 : 1);
    // This holds for a refusal too: de_DE is stored when the question appears and en_US is put
    // back afterwards.
    QCOMPARE(question.storedWhenAsked, QStringLiteral("de_DE"));
    if (check == 2) {
        // Not restarted: the user is told, and the old language stays
        // stored, so no later restart switches it unannounced.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(told.text, QStringLiteral("The program was not restarted, so the language was not changed."));
        QCOMPARE(told.title, QStringLiteral("Orvel"));
        QCOMPARE(storedCode(), QStringLiteral("en_US"));
    } else {
        QCOMPARE(storedCode(), QStringLiteral("de_DE"));
    }
}

QTEST_MAIN(InfoSetTest)
#include "tst_infoset.moc"
