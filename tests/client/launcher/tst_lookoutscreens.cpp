/*
 * Logs a user in to a real main window, shows it and stores a PNG of it. A test fails when the
 * window never appears, the file cannot be written or the picture is nearly empty. The folder made
 * in initTestCase must exist before save writes to it.
 */
#include "lklogic.h"
#include "mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QtTest>

// Pictures of the client's window as the operator sees it after the login,
// written to tests/screens/ of the build.
class TestLookoutScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainFrameAfterLogin();

private:
    QString save(QWidget* widget, const QString& name);
    QString m_screens;
};

void TestLookoutScreens::initTestCase()
{
    m_screens = QCoreApplication::applicationDirPath() + "/screens";
    QVERIFY(QDir().mkpath(m_screens));
}

// An empty result means success; otherwise the text says what went wrong.
QString TestLookoutScreens::save(QWidget* widget, const QString& name)
{
    if (!QTest::qWaitForWindowExposed(widget))
        return "not exposed";
    const QImage image = widget->grab().toImage();
    if (!image.save(m_screens + "/" + name))
        return "cannot write " + name;
    // Every third pixel each way is enough to tell a drawn window from a bare background with
    // perhaps one other colour.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size() < 3 ? name + " is nearly blank" : QString();
}

void TestLookoutScreens::mainFrameAfterLogin()
{
    QVERIFY(LkLogic::instance()->init(qApp));
    MainWindow window;
    window.hide();
    QCOMPARE(window.login("alice"), 1);
    window.show();
    QCOMPARE(window.windowTitle(), QString("Orvel Lookout - alice"));
    const QString problem = save(&window, "lookout-main.png");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestLookoutScreens)
#include "tst_lookoutscreens.moc"
