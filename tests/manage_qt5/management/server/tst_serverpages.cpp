// The server access, services and log pages in the main window, reached as a
// user reaches them, styled as the program styles them; their pictures go to
// the "screens" folder beside the test folders for a person to look at.
#include "logs.h"
#include "management.h"
#include "serverinfo.h"
#include "services.h"

#include "uidatabase.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

class TestServerPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void taskButtonsShowThePages();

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

QTEST_MAIN(TestServerPages)
#include "tst_serverpages.moc"
