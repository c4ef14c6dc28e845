/*
 * Checks which mouse presses on the configuration page open a wizard, that the page reports a
 * change once the wizard has closed, and what the about box shows. Each test builds its own page
 * or box, so no state passes between them. Dialogs block the code that opens them, so a
 * ModalAnswerer gets its answers before the press or exec(), and its record is compared
 * afterwards. A QSignalSpy on dataChange counts the page's reports.
 */
#include "about.h"
#include "configwizard.h"

#include "modalanswerer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class ConfigWizardTest : public QObject
{
    Q_OBJECT

private slots:
    void leftPressOpensItsWizard_data();
    void leftPressOpensItsWizard();
    void otherPressesOpenNothing_data();
    void otherPressesOpenNothing();
    void tutorialsButtonDoesNothing();
    void aboutBox();
};

void ConfigWizardTest::leftPressOpensItsWizard_data()
{
    // The label's object name, which findChild() matches exactly, upper and lower case included.
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("wizard");

    QTest::newRow("hardware") << "Hardware" << "CAddHardware";
    QTest::newRow("storage") << "storage" << "CSetCamera";
    QTest::newRow("users") << "user" << "CAddUser";
}

void ConfigWizardTest::leftPressOpensItsWizard()
{
    QFETCH(QString, panel);
    QFETCH(QString, wizard);

    CConfigWizard page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* label = page.findChild<QLabel*>(panel);
    QVERIFY(label);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

    QSignalSpy changes(&page, &CConfigWizard::dataChange);
    bool wizardClosedFirst = false;
    // Looks for a modal window at the moment of the signal: the page must report after the wizard
    // has gone. The flag starts false, so a signal that does not come fails as well.
    connect(&page, &CConfigWizard::dataChange, [&] { wizardClosedFirst = !QApplication::activeModalWidget(); });

    ModalAnswerer answerer;
    answerer.answer(QStringLiteral("(cancel)"));   // closed without finishing
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().className, wizard);
    // One change is reported even though the wizard was cancelled.
    QCOMPARE(changes.count(), 1);
    QVERIFY(wizardClosedFirst);
}

void ConfigWizardTest::otherPressesOpenNothing_data()
{
    QTest::addColumn<int>("heldButton");
    QTest::addColumn<int>("pressedButton");

    QTest::newRow("right press") << int(Qt::NoButton) << int(Qt::RightButton);
    QTest::newRow("middle press") << int(Qt::NoButton) << int(Qt::MiddleButton);
    // A left press alone opens the wizard; with the right button already down it must not.
    QTest::newRow("left while right is held") << int(Qt::RightButton) << int(Qt::LeftButton);
}

void ConfigWizardTest::otherPressesOpenNothing()
{
    QFETCH(int, heldButton);
    QFETCH(int, pressedButton);
    // The columns carry plain ints, turned back into buttons here; NoButton means that nothing is
    // held.
    const auto held = Qt::MouseButton(heldButton);
    const auto pressed = Qt::MouseButton(pressedButton);

    CConfigWizard page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* label = page.findChild<QLabel*>(QStringLiteral("Hardware"));
    QSignalSpy changes(&page, &CConfigWizard::dataChange);

    // Anything that does open is closed and recorded rather than left hanging.
    ModalAnswerer answerer;
    // At most two presses happen in a run, so three answers are enough even if each opened a
    // dialog.
    for (int i = 0; i < 3; ++i)
        answerer.answer(QStringLiteral("(cancel)"));
    // Pressed first and released last, so the button is still down when the tested press arrives.
    if (held != Qt::NoButton)
        QTest::mousePress(label, held);
    QTest::mousePress(label, pressed);
    QTest::mouseRelease(label, pressed);
    if (held != Qt::NoButton)
        QTest::mouseRelease(label, held);
    // There is no event to wait for when nothing should happen; the pause gives a dialog opened
    // with a delay time to be recorded.
    QTest::qWait(50);

    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(changes.count(), 0);
}

void ConfigWizardTest::tutorialsButtonDoesNothing()
{
    CConfigWizard page;
    page.show();
    auto* button = page.findChild<QPushButton*>(QStringLiteral("btnViewT"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Does not support"));
    QSignalSpy changes(&page, &CConfigWizard::dataChange);
    ModalAnswerer answerer;
    // The answer is meant to stay unused, so waitAllAnswered() is not called here; it is queued so
    // that a dialog opened by mistake does not hang the test.
    answerer.answer(QStringLiteral("(cancel)"));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(changes.count(), 0);
    QVERIFY(page.isVisible());
}

void ConfigWizardTest::aboutBox()
{
    CAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QStringList texts;
    for (QLabel* label : about.findChildren<QLabel*>())
        texts << label->text();
    // The angle brackets match the name as a whole element text in a label's rich text, not as
    // part of a longer word.
    QVERIFY(texts.join(QLatin1Char('|')).contains(QLatin1String(">Orvel<")));
    // Only the start is compared, so the test holds for any version number.
    QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const QString& t) { return t.startsWith(QLatin1String("Version: ")); }));
    QVERIFY(about.findChild<QLabel*>(QStringLiteral("top")));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("vflb4"))->maximumHeight(), 3);

    ModalAnswerer answerer;
    // Queued first, as exec() returns only once the box is closed.
    answerer.answer(QStringLiteral("OK"));
    about.exec();
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().answer, QStringLiteral("OK"));
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(ConfigWizardTest)
#include "tst_configwizard.moc"
