/*
 * Tests CMenuAndToolBar as a live widget: the order of its menus, their entries and icons, the
 * layout of the task buttons, and the rule that one task button at a time is checked. Each test
 * builds a strip of its own, so no click carries over into the next test. The buttons are found by
 * object name through kButtonNames, whose order is also the left to right order the layout test
 * expects. Icons are compared by pixels with pictures read from Skin/Management beside the test
 * program, so that folder must be in place before a run.
 */
#include "menuandtoolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// A menu's entries as text, "-" for a separator.
QStringList entriesOf(const QMenu* menu)
{
    QStringList out;
    for (QAction* action : menu->actions())
        out << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return out;
}

// Both sides of a comparison pass through here, because QImage's == needs the same size and format
// to find two images equal. A null icon gives a null image.
QImage iconImage(const QIcon& icon)
{
    return icon.isNull() ? QImage() : icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A file that is not there ends as a null image, which menuEntries reports as a missing picture
// and not as a wrong icon.
QImage fileImage(const QString& path)
{
    return iconImage(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Management/") + path));
}

// The spellings must match the strip's object names exactly, since findChild looks them up. The
// positions count too: taskButtons walks this array beside its own list of texts and takes index 5
// for Services and 6 for Log Out.
const char* const kButtonNames[] = { "m_BtncfgWizard", "m_BtnDeviceInfo", "m_BtnStorageInfo", "m_BtnUserInfo",
                                     "m_BtnServerAccess", "m_BtnServics", "m_BtnLogout" };

// Returns the whole set of checked buttons, in array order, so that one comparison shows both that
// the wanted button is checked and that the others are not.
QStringList checkedNames(const CMenuAndToolBar& strip)
{
    QStringList names;
    for (const char* name : kButtonNames) {
        if (strip.findChild<QPushButton*>(QString::fromLatin1(name))->isChecked())
            names << QString::fromLatin1(name);
    }
    return names;
}

} // namespace

// QTest finds the private slots through the meta-object, hence Q_OBJECT and the moc include at the
// end. A slot ending in _data fills the table for the slot it is named after and is not run as a
// test itself.
class MenuAndToolBarTest : public QObject
{
    Q_OBJECT

private slots:
    void menuBarOrder();
    void menuEntries_data();
    void menuEntries();
    void taskButtons();
    void onlyGettingStartedAtFirst();
    void clickChecksOnlyThatButton_data();
    void clickChecksOnlyThatButton();
    void laterReceiversSeeTheNewChoice();
};

void MenuAndToolBarTest::menuBarOrder()
{
    CMenuAndToolBar strip;
    QStringList titles;
    for (QAction* action : strip.m_menuBar->actions())
        titles << action->text();
    // The parentheses round the list are needed: QCOMPARE is a macro and would take the commas
    // inside the braces as its own.
    QCOMPARE(titles, (QStringList{ "File", "Services", "Wizards", "Options", "Help" }));
    QCOMPARE(strip.m_menuBar->objectName(), QStringLiteral("menubar"));
}

void MenuAndToolBarTest::menuEntries_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("icons");

    // Texts and icons run in parallel, separators included, and an empty icon means the entry must
    // have none. "Collapse All Nodes" is at index 3, and so is its toolbar/1.png.
    QTest::newRow("File") << "File"
                          << QStringList{ "Import Configuration...", "Export Configuration...", "-", "Collapse All Nodes",
                                          "-", "log Out", "-", "Exit" }
                          << QStringList{ "menubar/14.png", "menubar/15.png", "", "toolbar/1.png", "", "menubar/16.png", "", "" };
    QTest::newRow("Services") << "Services" << QStringList{ "Restart Recording Server service" }
                              << QStringList{ "menubar/9.png" };
    QTest::newRow("Wizards") << "Wizards" << QStringList{ "Add Hardware...", "Configure storage...", "Manage user access..." }
                             << QStringList{ "menubar/5.png", "menubar/6.png", "menubar/8.png" };
    QTest::newRow("Options") << "Options" << QStringList{ "Reset Application Layout", "Setting..." }
                             << QStringList{ "menubar/4.png", "" };
    QTest::newRow("Help") << "Help" << QStringList{ "Help...", "-", "About..." }
                          << QStringList{ "menubar/1.png", "", "" };
}

void MenuAndToolBarTest::menuEntries()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, icons);

    CMenuAndToolBar strip;
    QMenu* found = nullptr;
    for (QAction* action : strip.m_menuBar->actions()) {
        if (action->text() == menu)
            found = action->menu();
    }
    QVERIFY(found);
    // This also fixes the number of entries before the loop below uses the action's index on
    // icons; a longer menu stops here instead of reading past that list.
    QCOMPARE(entriesOf(found), texts);

    const QList<QAction*> actions = found->actions();
    for (int i = 0; i < actions.size(); ++i) {
        const QString& icon = icons.at(i);
        if (icon.isEmpty()) {
            QVERIFY2(actions.at(i)->icon().isNull(), qPrintable(texts.at(i)));
            continue;
        }
        const QImage expected = fileImage(icon);
        // Two null images compare equal, so without this check a lost picture and a lost icon
        // would pass together.
        QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("missing picture ") + icon));
        QVERIFY2(iconImage(actions.at(i)->icon()) == expected, qPrintable(texts.at(i)));
    }
}

void MenuAndToolBarTest::taskButtons()
{
    CMenuAndToolBar strip;
    strip.resize(1000, 80);
    // The positions checked below are those of a laid out window, so the strip is sized, shown and
    // exposed before any of them is read.
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));

    const QStringList texts = { "Getting Started", "Hardware Devices", "Storage Information", "Users",
                                "Server Access", "Services", "Log Out" };
    // Starting at -1 lets the first button sit at x 0. After that each button must begin beyond
    // the last pixel of the one before, which rules out both a wrong order and an overlap.
    int lastRight = -1;
    QPushButton* services = nullptr;
    QPushButton* logout = nullptr;
    for (int i = 0; i < 7; ++i) {
        auto* button = strip.findChild<QPushButton*>(QString::fromLatin1(kButtonNames[i]));
        QVERIFY2(button, kButtonNames[i]);
        QCOMPARE(button->text(), texts.at(i));
        QVERIFY(button->isCheckable());
        QCOMPARE(button->property("buttonType").toString(), QStringLiteral("typeIconBtn"));
        QVERIFY2(button->x() > lastRight, kButtonNames[i]);
        QVERIFY(button->y() > strip.m_menuBar->geometry().bottom());
        lastRight = button->geometry().right();
        services = i == 5 ? button : services;
        logout = i == 6 ? button : logout;
    }
    QCOMPARE(strip.m_BtnLogout, logout);
    // "Log Out" sits at the right end, apart from the others.
    QCOMPARE(logout->geometry().right(), strip.width() - 1);
    // right() is the last pixel inside a rectangle, so two buttons that touch would give 1 here;
    // more than 100 can only come from a real gap.
    QVERIFY(logout->x() - services->geometry().right() > 100);
}

void MenuAndToolBarTest::onlyGettingStartedAtFirst()
{
    CMenuAndToolBar strip;
    QCOMPARE(checkedNames(strip), QStringList{ QStringLiteral("m_BtncfgWizard") });
}

void MenuAndToolBarTest::clickChecksOnlyThatButton_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // Server Access is clicked first in these rows, so the second click has to move the choice,
    // except in the row for Server Access itself, where it repeats it.
    for (const char* name : kButtonNames)
        QTest::newRow(name) << "m_BtnServerAccess" << QString::fromLatin1(name);
    QTest::newRow("the checked one again") << "m_BtnUserInfo" << "m_BtnUserInfo";
    QTest::newRow("Getting Started while checked") << "m_BtncfgWizard" << "m_BtncfgWizard";
}

void MenuAndToolBarTest::clickChecksOnlyThatButton()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    CMenuAndToolBar strip;
    strip.show();
    QTest::mouseClick(strip.findChild<QPushButton*>(first), Qt::LeftButton);
    QCOMPARE(checkedNames(strip), QStringList{ first });
    // A checkable button on its own is switched off by a second click. The rows where first and
    // second are the same show that the strip keeps it checked.
    QTest::mouseClick(strip.findChild<QPushButton*>(second), Qt::LeftButton);
    QCOMPARE(checkedNames(strip), QStringList{ second });
}

void MenuAndToolBarTest::laterReceiversSeeTheNewChoice()
{
    // The main window connects after the strip; by then the click has been sorted out.
    CMenuAndToolBar strip;
    strip.show();
    QStringList seen;
    int runs = 0;
    // Qt calls slots in the order they were connected, so this one runs after those the strip's
    // constructor connected to the same signal.
    connect(strip.m_BtnDeviceInfo, &QPushButton::clicked, [&] {
        seen = checkedNames(strip);
        ++runs;
    });
    QTest::mouseClick(strip.m_BtnDeviceInfo, Qt::LeftButton);
    QCOMPARE(seen, QStringList{ QStringLiteral("m_BtnDeviceInfo") });
    QTest::mouseClick(strip.m_BtnDeviceInfo, Qt::LeftButton);
    QCOMPARE(seen, QStringList{ QStringLiteral("m_BtnDeviceInfo") });
    // seen would still hold the right name from the first click if the second had not been
    // signalled; the count shows that a click on the checked button reaches receivers too.
    QCOMPARE(runs, 2);
}

QTEST_MAIN(MenuAndToolBarTest)
#include "tst_menuandtoolbar.moc"
