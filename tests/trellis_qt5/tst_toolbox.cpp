/*
 * Checks a tool box in which opening one item closes the others, driven both by clicks on the
 * titles and by selectItem. Tests add items with one of three head roles, take an item's header
 * apart into its widgets by object name, and then look at which title is checked and which
 * content, side button and search line show. Adding an item opens it, so the order of the addItem
 * calls decides the starting state. Some tests never show the box and read the hidden flags; the
 * ones using the mouse show it first.
 */
#include "toolbox.h"
#include "widgettesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTesting;

// The tool box: one open item at a time, head buttons by role, the search
// line and its text.
class TestToolBox : public QObject
{
    Q_OBJECT

private slots:
    void itemsAreBuiltAsStyled();
    void lastAddedItemIsOpen();
    void pressOnTitlesOpensOneItem();
    void headButtonsByRole();
    void searchTextIsReportedAndKept();
    void selectingNothingClosesAll();
    void deletedItemIsNotTouched();
    void screenshot();

private:
    struct Head
    {
        QFrame* head;
        QPushButton* title;
        QPushButton* side;
        QWidget* panel;
        QLineEdit* line;
    };
    // Takes any item, whatever its role: one without a head button still has the second button and
    // the search line, merely not shown. The result holds plain pointers into the item, so it
    // stays usable while items open and close but not after the item is deleted.
    static Head head(ToolBoxItem* item)
    {
        auto* h = item->findChild<QFrame*>(QStringLiteral("header"));
        auto* title = h->findChild<QPushButton*>(QStringLiteral("headerLabel"));
        QPushButton* side = nullptr;
        // The side button's object name depends on the role, so it is found as the push button
        // that is not the title.
        for (QPushButton* b : h->findChildren<QPushButton*>())
            if (b != title)
                side = b;
        auto* line = h->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        // The panel is reached as the parent of the line edit, so the two have to stay directly
        // nested.
        return {h, title, side, line->parentWidget(), line};
    }
};

void TestToolBox::itemsAreBuiltAsStyled()
{
    ToolBox box;
    ToolBoxItem* none = box.addItem(QStringLiteral("Plain"), new QLabel(QStringLiteral("a")), ToolBoxItemHeadNoButton);
    ToolBoxItem* search = box.addItem(QStringLiteral("Cameras"), new QLabel(QStringLiteral("b")), ToolBoxItemHeadSearchButton);
    ToolBoxItem* add = box.addItem(QStringLiteral("Views"), new QLabel(QStringLiteral("c")), ToolBoxItemHeadAddButton);
    // The numeric values matter because headButtonClicked reports the role as a number.
    QCOMPARE(int(ToolBoxItemHeadSearchButton), 1);
    QCOMPARE(int(ToolBoxItemHeadAddButton), 2);
    // As a child of the box, the item is destroyed together with it.
    QCOMPARE(none->parent(), &box);

    const Head h = head(search);
    QCOMPARE(h.title->text(), QStringLiteral("Cameras"));
    QVERIFY(h.title->isCheckable());
    QCOMPARE(h.title->maximumHeight(), 32);
    QCOMPARE(h.side->objectName(), QStringLiteral("searchBtn"));
    QCOMPARE(h.side->maximumSize(), QSize(30, 30));
    QCOMPARE(h.side->iconSize(), QSize(28, 28));
    QCOMPARE(h.panel->maximumHeight(), 50);
    QCOMPARE(h.line->minimumHeight(), 25);
    QCOMPARE(h.head->minimumHeight(), 32);
    QVERIFY(h.panel->findChild<QLabel*>()->text() == QLatin1String("Search"));
    QCOMPARE(head(add).side->objectName(), QStringLiteral("addBtn"));
    // The unused button has no name, so style rules written for the named buttons pass it by.
    QVERIFY(head(none).side->objectName().isEmpty());
}

void TestToolBox::lastAddedItemIsOpen()
{
    ToolBox box;
    QList<ToolBoxItem*> items;
    QList<QWidget*> contents;
    for (int i = 0; i < 3; ++i) {
        contents << new QLabel(QString::number(i));
        items << box.addItem(QStringLiteral("Item %1").arg(i), contents.last(), ToolBoxItemHeadSearchButton);
    }
    for (int i = 0; i < 3; ++i) {
        // Items 0 and 1 were each open until the next one was added; only the last, 2, stays open.
        const bool open = i == 2;
        const Head h = head(items[i]);
        QCOMPARE(h.title->isChecked(), open);
        // The box is never shown, so isVisible would be false for everything. isHidden still tells
        // which widgets were explicitly hidden.
        QCOMPARE(h.side->isHidden(), !open);
        QCOMPARE(contents[i]->isHidden(), !open);
        // Opening an item does not open its search line; without a text that takes a press on the
        // search button.
        QVERIFY(h.panel->isHidden());
    }
}

void TestToolBox::pressOnTitlesOpensOneItem()
{
    ToolBox box;
    auto* c0 = new QLabel(QStringLiteral("zero"));
    auto* c1 = new QLabel(QStringLiteral("one"));
    ToolBoxItem* first = box.addItem(QStringLiteral("First"), c0, ToolBoxItemHeadAddButton);
    ToolBoxItem* second = box.addItem(QStringLiteral("Second"), c1, ToolBoxItemHeadAddButton);
    QVERIFY(showAndWait(box));
    QSignalSpy clicked(second, &ToolBoxItem::clicked);

    // A press on the open item's title changes nothing.
    QTest::mouseClick(head(second).title, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(head(second).title->isChecked());
    QVERIFY(c1->isVisible());
    // A double click brings further button events, none of which may leave the title unchecked.
    QTest::mouseDClick(head(second).title, Qt::LeftButton);
    QVERIFY(head(second).title->isChecked());

    QTest::mouseClick(head(first).title, Qt::LeftButton);
    QVERIFY(head(first).title->isChecked());
    QVERIFY(!head(second).title->isChecked());
    QVERIFY(c0->isVisible());
    QVERIFY(!c1->isVisible());
    QVERIFY(head(first).side->isVisible());
    QVERIFY(!head(second).side->isVisible());
}

void TestToolBox::headButtonsByRole()
{
    ToolBox box;
    ToolBoxItem* plain = box.addItem(QStringLiteral("Plain"), new QLabel, ToolBoxItemHeadNoButton);
    QVERIFY(showAndWait(box));
    // This is the only item and therefore open, so it is the role that keeps the button away.
    QVERIFY(!head(plain).side->isVisible());

    ToolBoxItem* search = box.addItem(QStringLiteral("Search"), new QLabel, ToolBoxItemHeadSearchButton);
    QCoreApplication::processEvents(); // a box on screen shows a new item on the next turn
    QSignalSpy searchClicks(search, &ToolBoxItem::headButtonClicked);
    const Head s = head(search);
    // The search button toggles the panel, and both presses are reported with the role's value 1.
    QTest::mouseClick(s.side, Qt::LeftButton);
    QVERIFY(s.panel->isVisible());
    QTest::mouseClick(s.side, Qt::LeftButton);
    QVERIFY(!s.panel->isVisible());
    QCOMPARE(searchClicks.count(), 2);
    QCOMPARE(searchClicks.at(0).at(0).toInt(), 1);
    QCOMPARE(searchClicks.at(1).at(0).toInt(), 1);

    ToolBoxItem* add = box.addItem(QStringLiteral("Add"), new QLabel, ToolBoxItemHeadAddButton);
    QCoreApplication::processEvents();
    QSignalSpy addClicks(add, &ToolBoxItem::headButtonClicked);
    const Head a = head(add);
    QTest::mouseClick(a.side, Qt::LeftButton);
    QTest::mouseClick(a.side, Qt::LeftButton);
    QCOMPARE(addClicks.count(), 2);
    QCOMPARE(addClicks.at(0).at(0).toInt(), 2);
    // The add button only reports its presses, here with 2; it does not open the search line.
    QVERIFY(!a.panel->isVisible());
    // Adding the last item closed the search item, which takes its side button away.
    QVERIFY(!head(search).side->isVisible());
}

void TestToolBox::searchTextIsReportedAndKept()
{
    ToolBox box;
    ToolBoxItem* search = box.addItem(QStringLiteral("Search"), new QLabel, ToolBoxItemHeadSearchButton);
    ToolBoxItem* other = box.addItem(QStringLiteral("Other"), new QLabel, ToolBoxItemHeadNoButton);
    QVERIFY(showAndWait(box));
    // The item added last is open at this point, and a closed item shows no search button to
    // press.
    box.selectItem(search);
    const Head s = head(search);
    QSignalSpy onItem(search, &ToolBoxItem::searchTextChanged);
    // The header is known here only as a QFrame, so its signal is named by a string and looked up
    // at run time.
    QSignalSpy onHead(s.head, SIGNAL(searchTextChanged(QString)));
    QTest::mouseClick(s.side, Qt::LeftButton);
    QTest::keyClicks(s.line, QStringLiteral("cam"));
    // Each key reports the whole text so far: "c", "ca", "cam". The header and the item both send
    // it.
    QCOMPARE(onItem.count(), 3);
    QCOMPARE(onHead.count(), 3);
    QCOMPARE(onItem.at(1).at(0).toString(), QStringLiteral("ca"));
    QCOMPARE(onItem.at(2).at(0).toString(), QStringLiteral("cam"));
    QCOMPARE(onHead.at(2).at(0).toString(), QStringLiteral("cam"));

    QTest::mouseClick(head(other).title, Qt::LeftButton);
    QVERIFY(!s.panel->isVisible());
    QVERIFY(!s.side->isVisible());
    QTest::mouseClick(s.title, Qt::LeftButton);
    // The line comes back by itself because its text was kept while the item was closed.
    QVERIFY(s.panel->isVisible());
    QCOMPARE(s.line->text(), QStringLiteral("cam"));

    // With the text cleared, reopening leaves the search line away.
    s.line->clear();
    box.selectItem(other);
    box.selectItem(search);
    QVERIFY(!s.panel->isVisible());
}

void TestToolBox::selectingNothingClosesAll()
{
    ToolBox box;
    auto* content = new QLabel;
    ToolBoxItem* item = box.addItem(QStringLiteral("Only"), content, ToolBoxItemHeadSearchButton);
    // A null item is a valid choice meaning that none is open, and the item can be opened again
    // afterwards.
    box.selectItem(nullptr);
    QVERIFY(!head(item).title->isChecked());
    QVERIFY(content->isHidden());
    box.selectItem(item);
    QVERIFY(head(item).title->isChecked());
    QVERIFY(!content->isHidden());
}

void TestToolBox::deletedItemIsNotTouched()
{
    ToolBox box;
    ToolBoxItem* first = box.addItem(QStringLiteral("First"), new QLabel, ToolBoxItemHeadSearchButton);
    // The deleted item was the last one added and so the open one. Selecting another must not
    // reach for it when closing what was open before.
    delete box.addItem(QStringLiteral("Gone"), new QLabel, ToolBoxItemHeadSearchButton);
    box.selectItem(first);
    QVERIFY(head(first).title->isChecked());
}

void TestToolBox::screenshot()
{
    ToolBox box;
    // The rules go by the object names the items give their widgets, and the checked state sets
    // off the title of the open item.
    box.setStyleSheet(QStringLiteral(
        "ToolBox { background: #23272c; }"
        "QPushButton#headerLabel { background: #3a3f46; color: white; border: none; text-align: left; padding-left: 8px; }"
        "QPushButton#headerLabel:checked { background: #3a7bd5; }"
        "QPushButton#searchBtn, QPushButton#addBtn { background: #5d6670; border: none; }"
        "QLabel { color: white; }"));
    const auto list = [](const QStringList& rows) {
        auto* w = new QListWidget;
        w->addItems(rows);
        w->setStyleSheet(QStringLiteral("QListWidget { background: #1d2024; color: white; border: none; }"));
        return w;
    };
    box.addItem(QStringLiteral("Devices"), list({QStringLiteral("Recorder 1")}), ToolBoxItemHeadNoButton);
    box.addItem(QStringLiteral("Views"), list({QStringLiteral("Entrance")}), ToolBoxItemHeadAddButton);
    // Added last, so this item is open and its search button can be pressed without selecting it
    // first.
    ToolBoxItem* search = box.addItem(QStringLiteral("Cameras"),
                                      list({QStringLiteral("Gate"), QStringLiteral("Hall"), QStringLiteral("Yard")}),
                                      ToolBoxItemHeadSearchButton);
    box.resize(240, 320);
    QVERIFY(showAndWait(box));
    const Head s = head(search);
    QTest::mouseClick(s.side, Qt::LeftButton);
    // The typed text is only there for the picture; the list beside it is a plain widget that
    // nothing here connects to the search.
    QTest::keyClicks(s.line, QStringLiteral("Gate"));
    QVERIFY(s.panel->isVisible());
    QCOMPARE(saveScreenshot(box, QStringLiteral("toolbox")), QString());
}

QTEST_MAIN(TestToolBox)
#include "tst_toolbox.moc"
