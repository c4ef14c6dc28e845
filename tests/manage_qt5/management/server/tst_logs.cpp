// The log query page.
#include "logs.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// Each test gets a new CLogs page: init() shows it and looks up its widgets, and cleanup()
// destroys it. The raw pointers below belong to that page and dangle from cleanup() until the next
// init().
class TestLogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void form();
    void kindChoosesItsEvents_data();
    void kindChoosesItsEvents();
    void unknownKindKeepsTheEvents();
    void searchLeavesEverythingAsItWas();

private:
    std::unique_ptr<CLogs> m_page;
    QComboBox* m_kind = nullptr;
    QComboBox* m_event = nullptr;
    QDateTimeEdit* m_start = nullptr;
    QDateTimeEdit* m_end = nullptr;
    QTableWidget* m_table = nullptr;
};

void TestLogs::init()
{
    m_page.reset(new CLogs);
    m_page->show();
    // The selectors are told apart by their x positions below, which mean something once the
    // window is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    const auto boxes = m_page->findChildren<QComboBox*>();
    // Also guards the at(0) and at(1) that follow: a failed check leaves init() before they are
    // reached.
    QCOMPARE(boxes.size(), 2);
    // The kind selector lays out before the event selector.
    m_kind = boxes.at(0)->x() < boxes.at(1)->x() ? boxes.at(0) : boxes.at(1);
    m_event = m_kind == boxes.at(0) ? boxes.at(1) : boxes.at(0);
    const auto edits = m_page->findChildren<QDateTimeEdit*>();
    QCOMPARE(edits.size(), 2);
    // As with the selectors, the left one of the two is the start.
    m_start = edits.at(0)->x() < edits.at(1)->x() ? edits.at(0) : edits.at(1);
    m_end = m_start == edits.at(0) ? edits.at(1) : edits.at(0);
    m_table = m_page->findChild<QTableWidget*>();
    QVERIFY(m_table);
}

void TestLogs::cleanup()
{
    m_page.reset();
}

void TestLogs::form()
{
    QStringList labels;
    for (const QLabel* label : m_page->findChildren<QLabel*>(QStringLiteral("logslb"))) {
        labels << label->text();
        QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }
    // Sorted because the order in which findChildren() returns the labels is not what is being
    // tested.
    labels.sort();
    QCOMPARE(labels, QStringList({"End Time", "Log Type", "Start Time"}));

    QCOMPARE(items(m_kind), QStringList({"System log", "Operation log", "Alarm log"}));
    QCOMPARE(items(m_event), QStringList({"All", "User Login", "User LogOut"}));
    QCOMPARE(m_event->currentText(), QStringLiteral("All"));

    const QDate today = QDate::currentDate();
    QCOMPARE(m_start->dateTime(), QDateTime(today, QTime(0, 0, 0)));
    QCOMPARE(m_end->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    for (const QDateTimeEdit* edit : {m_start, m_end}) {
        QCOMPARE(edit->displayFormat(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(edit->calendarPopup());
    }
    QCOMPARE(m_start->text(), today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));

    QCOMPARE(m_table->rowCount(), 0);
    QCOMPARE(m_table->columnCount(), 0);
    QVERIFY(m_page->findChild<QPushButton*>()->text() == QLatin1String("Search"));
    bool headerFound = false;
    for (const QLabel* label : m_page->findChildren<QLabel*>())
        headerFound = headerFound || label->text().contains(QLatin1String("<br>Logs Control:<br></p>"));
    QVERIFY(headerFound);
}

void TestLogs::kindChoosesItsEvents_data()
{
    // kind is the index in the kind selector, count the length of the event list with "All"
    // included, and last its final entry, so for 17 events that is the text at index 16.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("last");
    QTest::newRow("operation") << 1 << 17 << "Delete User";
    QTest::newRow("alarm") << 2 << 7 << "Disk Error";
    QTest::newRow("back to system") << 0 << 3 << "User LogOut";
}

void TestLogs::kindChoosesItsEvents()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QString, last);
    // Away from the kind first, so that choosing it is a change.
    m_kind->setCurrentIndex(kind == 0 ? 2 : 0);
    // Leaves "All", so that index 0 at the end proves a reset. For kind 0 the page is on kind 2
    // here, whose seven events put this at index 6.
    m_event->setCurrentIndex(m_event->count() - 1);

    m_kind->setFocus();
    // Home goes to the first kind and each Down moves one on, so kind 2 passes through kind 1 on
    // its way.
    QTest::keyClick(m_kind, Qt::Key_Home);
    for (int i = 0; i < kind; ++i)
        QTest::keyClick(m_kind, Qt::Key_Down);
    QCOMPARE(m_kind->currentIndex(), kind);
    QCOMPARE(m_event->count(), count);
    QCOMPARE(m_event->itemText(count - 1), last);
    QCOMPARE(m_event->currentIndex(), 0);
    QCOMPARE(m_event->currentText(), QStringLiteral("All"));
}

void TestLogs::unknownKindKeepsTheEvents()
{
    // Kind 2 has seven events, so index 3 exists and differs from the default 0. A refill by the
    // unknown kinds 3 and -1 would show in the count or the index.
    m_page->setTypeSelect(2);
    m_event->setCurrentIndex(3);
    m_page->setTypeSelect(3);
    m_page->setTypeSelect(-1);
    QCOMPARE(m_event->count(), 7);
    QCOMPARE(m_event->currentIndex(), 3);
}

void TestLogs::searchLeavesEverythingAsItWas()
{
    // The kind comes first: choosing it refills the event list and selects "All", which would undo
    // an event chosen earlier.
    m_kind->setCurrentIndex(1);
    m_event->setCurrentIndex(5);
    const QDateTime from(QDate(2026, 3, 1), QTime(8, 0, 0));
    const QDateTime to(QDate(2026, 3, 2), QTime(9, 30, 0));
    m_start->setDateTime(from);
    m_end->setDateTime(to);

    QTest::mouseClick(m_page->findChild<QPushButton*>(), Qt::LeftButton);
    QCOMPARE(m_table->rowCount(), 0);
    QCOMPARE(m_table->columnCount(), 0);
    QCOMPARE(m_kind->currentIndex(), 1);
    QCOMPARE(m_event->currentIndex(), 5);
    QCOMPARE(m_start->dateTime(), from);
    QCOMPARE(m_end->dateTime(), to);
}

QTEST_MAIN(TestLogs)
#include "tst_logs.moc"
