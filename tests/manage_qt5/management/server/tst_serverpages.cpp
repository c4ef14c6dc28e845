// The server access, services and log pages in the main window, reached as a
// user reaches them, styled as the program styles them; their pictures go to
// the "screens" folder beside the test folders for a person to look at.
#include "logs.h"
#include "management.h"
#include "serverinfo.h"
#include "services.h"

#include "languageguard.h"
#include "modalanswerer.h"
#include "servicefixture.h"
#include "steward.h"
#include "uidatabase.h"
#include "wait.h"

#include "debuglines.h"
#include "whenmodal.h"

#include <QAction>
#include <QHeaderView>
#include <QStyle>
#include <QDir>
#include <QHostAddress>
#include <QTcpServer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>


class TestServerPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void taskButtonsShowThePages();
    void restartFailureSaysWhy_data();
    void restartFailureSaysWhy();
    void servicesColumnsFitTheirWords_data();
    void servicesColumnsFitTheirWords();
    void busyBoxStaysWhileAStopHangs();
    void healthyServiceOutlivesTheMarkerOfAFailedStart();

private:
    QString save(QWidget* widget, const QString& name);

    QString m_previousDir;
    QString m_screens;
    QTemporaryDir m_state;
};

void TestServerPages::initTestCase()
{
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    QFile css(QStringLiteral("Skin/Management/Default.css"));
    QVERIFY2(css.open(QIODevice::ReadOnly), "the skin is not beside the test");
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    m_screens = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QVERIFY(QDir().mkpath(m_screens));
    // No service registered: the services page shows so.
    QVERIFY(m_state.isValid());
    qputenv("ORVEL_STATE_DIR", m_state.path().toLocal8Bit());
}

void TestServerPages::cleanupTestCase()
{
    QFile::remove(QStringLiteral("OrvelManagementConfig.ini"));
    QDir::setCurrent(m_previousDir);
}

QString TestServerPages::save(QWidget* widget, const QString& name)
{
    QTest::qWait(50);
    const QImage image = widget->grab().toImage();
    const QString path = m_screens + QLatin1Char('/') + name;
    return image.save(path) ? QString() : QStringLiteral("cannot write ") + path;
}

void TestServerPages::taskButtonsShowThePages()
{
    UiDatabase db;
    QVERIFY2(db.setUp(QStringLiteral("serverpages")), qPrintable(db.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* pages = window.findChild<QStackedWidget*>();
    auto* tree = window.findChild<QTreeWidget*>();
    QVERIFY(pages && tree);

    // Server access: the tree hides and the page shows the stored record.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnUserInfo")), Qt::LeftButton);
    QVERIFY(tree->isVisible());
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnServerAccess")), Qt::LeftButton);
    auto* server = qobject_cast<CServerInfo*>(pages->currentWidget());
    QVERIFY(server);
    QVERIFY(!tree->isVisible());
    auto* serverTable = server->findChild<QTableWidget*>();
    QCOMPARE(serverTable->rowCount(), 1);
    QCOMPARE(qobject_cast<QLineEdit*>(serverTable->cellWidget(0, 0))->text(), QStringLiteral("Orvel Server"));
    QString problem = save(&window, QStringLiteral("server-access.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Services: the poll shows the state within about a second.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnServics")), Qt::LeftButton);
    auto* services = qobject_cast<CServices*>(pages->currentWidget());
    QVERIFY(services);
    QVERIFY(!tree->isVisible());
    auto* servicesTable = services->findChild<QTableWidget*>();
    auto* status = qobject_cast<QLabel*>(servicesTable->cellWidget(0, 1));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("No Service"), 3000);
    problem = save(&window, QStringLiteral("services.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The log page is in the stack behind the others; nothing brings it forward.
    auto* logs = window.findChild<CLogs*>();
    QVERIFY(logs);
    QVERIFY(pages->indexOf(logs) >= 0);
    QVERIFY(pages->currentWidget() != logs);
    pages->setCurrentWidget(logs);   // for its picture only
    problem = save(&window, QStringLiteral("logs.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestServerPages::restartFailureSaysWhy_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("services page") << "page";
    QTest::newRow("Services menu") << "menu";
}

// The recording server runs; its next start finds its port taken. A restart
// from the services page says so as the menu's does, and either box's
// details give what the service wrote during this attempt, not the lines of
// earlier starts that went well.
void TestServerPages::restartFailureSaysWhy()
{
    QFETCH(QString, from);
    UiDatabase db;
    QVERIFY2(db.setUp(QStringLiteral("serverpages_restart")), qPrintable(db.error()));
    ServiceFixture service;
    QVERIFY(service.registerOnFreePort());
    const int running = service.port();
    QVERIFY(StartSevice("Orvel_Server"));
    QVERIFY(service.registerOnFreePort());
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress::LocalHost, quint16(service.port())));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnServics")), Qt::LeftButton);
    auto* table = window.findChild<CServices*>()->findChild<QTableWidget*>();
    auto* status = qobject_cast<QLabel*>(table->cellWidget(0, 1));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Started"), 3000);

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    if (from == QLatin1String("page")) {
        QTest::mouseClick(qobject_cast<QPushButton*>(table->cellWidget(0, 3)), Qt::LeftButton);
    } else {
        QAction* restart = nullptr;
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text() == QLatin1String("Restart Recording Server service"))
                restart = action;
        }
        QVERIFY(restart);
        restart->trigger();
    }
    QVERIFY(answerer.waitAllAnswered(20000));
    QVERIFY(!answerer.seen().isEmpty());
    const ModalAnswerer::Seen failure = answerer.seen().first();
    QCOMPARE(failure.text, QStringLiteral("The service Orvel_Server was stopped but could not be started again."));
    QCOMPARE(failure.icon, int(QMessageBox::Warning));
    QVERIFY2(failure.detail.contains(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(service.port())),
             qPrintable(failure.detail));
    QVERIFY2(!failure.detail.contains(QStringLiteral("listening on 127.0.0.1:%1").arg(running)),
             qPrintable(failure.detail));
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_STOPPED);
}

void TestServerPages::servicesColumnsFitTheirWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Chinese") << "zh_CN";
}

// Each column of the services page is as wide as its header in bold (as a
// header shows while a cell of its column is current) and as the widest
// text its cell can show, so nothing is cut, whatever the language.
void TestServerPages::servicesColumnsFitTheirWords()
{
    QFETCH(QString, language);
    const LanguageGuard texts(language, { qEnvironmentVariable("ORVEL_BIN_DIR")
                                              + QStringLiteral("/translation/Management/m_") });
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    UiDatabase db;
    QVERIFY2(db.setUp(QStringLiteral("serverpages_columns")), qPrintable(db.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnServics")), Qt::LeftButton);
    auto* table = window.findChild<CServices*>()->findChild<QTableWidget*>();
    QHeaderView* header = table->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 1; column < 4; ++column) {
        const QString text = table->horizontalHeaderItem(column)->text();
        QVERIFY2(table->columnWidth(column) >= boldMetrics.horizontalAdvance(text) + margins,
                 qPrintable(QStringLiteral("%1: %2 px").arg(text).arg(table->columnWidth(column))));
        QVERIFY(table->columnWidth(column) >= 120);
    }

    // Every state the row can show, with the status, the start/stop button's
    // and the restart button's texts whole in their cells.
    auto* status = qobject_cast<QLabel*>(table->cellWidget(0, 1));
    auto* startStop = qobject_cast<QPushButton*>(table->cellWidget(0, 2));
    auto* restart = qobject_cast<QPushButton*>(table->cellWidget(0, 3));
    const QStringList states { "Service Error", "No Service", "Started", "Stopped" };
    const QStringList buttons { "Registration Service", "Start", "Stop" };
    for (const QString& state : states) {
        const QString shown = QCoreApplication::translate("CServicesTable", qPrintable(state));
        QVERIFY2(status->fontMetrics().horizontalAdvance(shown) <= table->columnWidth(1), qPrintable(shown));
    }
    for (const QString& word : buttons) {
        startStop->setText(QCoreApplication::translate("CServicesTable", qPrintable(word)));
        QVERIFY2(startStop->sizeHint().width() <= table->columnWidth(2), qPrintable(startStop->text()));
    }
    QVERIFY2(restart->sizeHint().width() <= table->columnWidth(3), qPrintable(restart->text()));
    // The columns fit in the page beside the stretching name column.
    QVERIFY(table->columnWidth(0) > 0);
    QVERIFY(header->length() <= table->viewport()->width());
}

// The recording server frozen: a Stop from the services page hangs until it
// runs again. Meanwhile Escape and closing leave the busy box up, a second
// click starts no second stop, and the box goes once the stop has ended.
void TestServerPages::busyBoxStaysWhileAStopHangs()
{
    UiDatabase db;
    QVERIFY2(db.setUp(QStringLiteral("serverpages_frozen")), qPrintable(db.error()));
    ServiceFixture service;
    QVERIFY(service.registerOnFreePort());
    // Long enough that only the thaw below ends the stop.
    QVERIFY(SetServiceOption("Orvel_Server", "stop_timeout_ms", "20000"));
    QVERIFY(StartSevice("Orvel_Server"));
    const long pid = service.pid();
    QVERIFY(pid > 0);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnServics")), Qt::LeftButton);
    auto* table = window.findChild<CServices*>()->findChild<QTableWidget*>();
    auto* status = qobject_cast<QLabel*>(table->cellWidget(0, 1));
    auto* startStop = qobject_cast<QPushButton*>(table->cellWidget(0, 2));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Started"), 3000);
    QCOMPARE(startStop->text(), QStringLiteral("Stop"));
    QCOMPARE(::kill(pid_t(-pid), SIGSTOP), 0);

    DebugLines::install();
    DebugLines::clear();
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CWait"));
    QString busyText;
    bool upAfterEscape = false, upAfterClose = false, upAfterSecondClick = false;
    int stopsWhileBusy = -1;
    QPointer<CWait> busy;
    WhenModal<CWait> whileStopping([&](CWait* box) {
        busy = box;
        busyText = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::qWait(300);
        upAfterEscape = busy && busy->isVisible();
        if (busy)
            busy->close();
        QTest::qWait(100);
        upAfterClose = busy && busy->isVisible();
        QTest::mouseClick(startStop, Qt::LeftButton);
        QTest::qWait(300);
        upAfterSecondClick = busy && busy->isVisible();
        stopsWhileBusy = DebugLines::containing(QStringLiteral("Stop of service Orvel_Server")).size();
        // The server runs again and takes the stop.
        ::kill(pid_t(-pid), SIGCONT);
    });
    QTest::mouseClick(startStop, Qt::LeftButton);
    ::kill(pid_t(-pid), SIGCONT);
    QVERIFY(whileStopping.done());
    QCOMPARE(busyText, QStringLiteral("Stopping Orvel_Server..."));
    QVERIFY2(upAfterEscape, "Escape took the busy box away while the stop ran");
    QVERIFY2(upAfterClose, "closing took the busy box away while the stop ran");
    QVERIFY(upAfterSecondClick);
    QCOMPARE(stopsWhileBusy, 1);
    // Once the stop has ended, the box is gone and the one stop went through.
    QVERIFY(busy.isNull() || !busy->isVisible());
    QCOMPARE(DebugLines::containing(QStringLiteral("Stop of service Orvel_Server")).size(), 1);
    QCOMPARE(DebugLines::containing(QStringLiteral("Service Orvel_Server stop: succeeded")).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Stopped"), 3000);
    QCOMPARE(answerer.seen().size(), 0);
}

// The port was taken at one start, which left its marker; freed, the next
// start listens. The services page, a second later and after, leaves that
// running service alone and says nothing.
void TestServerPages::healthyServiceOutlivesTheMarkerOfAFailedStart()
{
    UiDatabase db;
    QVERIFY2(db.setUp(QStringLiteral("serverpages_marker")), qPrintable(db.error()));
    ServiceFixture service;
    QVERIFY(service.registerOnFreePort());
    {
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, quint16(service.port())));
        QVERIFY(!StartSevice("Orvel_Server"));
        QVERIFY(QFile::exists(service.markerPath()));
    }
    QVERIFY(StartSevice("Orvel_Server"));
    const long pid = service.pid();
    QVERIFY(pid > 0);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnServics")), Qt::LeftButton);
    auto* table = window.findChild<CServices*>()->findChild<QTableWidget*>();
    auto* status = qobject_cast<QLabel*>(table->cellWidget(0, 1));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Started"), 3000);
    QTest::qWait(2500);
    QCOMPARE(answerer.texts(), QStringList());
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    QCOMPARE(service.pid(), pid);
    QCOMPARE(status->text(), QStringLiteral("Started"));
    QVERIFY(!QFile::exists(service.markerPath()));
}

QTEST_MAIN(TestServerPages)
#include "tst_serverpages.moc"
