// Grabs the login dialog and the main window, styled as the program styles
// them, into PNG files in the "screens" folder beside the test folders, for a
// person to look at.
#include "about.h"
#include "infoset.h"
#include "login.h"
#include "management.h"
#include "savetip.h"

#include "uidatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// More than a handful of colours: text, icons and the style sheet's shading drew.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void login();
    void firstRunLogin();
    void mainWindow();
    void smallerScreens();

private:
    QString save(QWidget* widget, const QString& name);
    QString m_previousDir;
    QString m_screens;
};

void ScreensTest::initTestCase()
{
    // The program runs in its own folder; the style sheet names pictures relative to it.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    QFile css(QStringLiteral("Skin/Management/Default.css"));
    QVERIFY2(css.open(QIODevice::ReadOnly), "the skin is not beside the test");
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    m_screens = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QVERIFY(QDir().mkpath(m_screens));
}

void ScreensTest::cleanupTestCase()
{
    QFile::remove(QStringLiteral("OrvelManagementConfig.ini"));
    QDir::setCurrent(m_previousDir);
}

QString ScreensTest::save(QWidget* widget, const QString& name)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return QStringLiteral("not exposed");
    QTest::qWait(50);
    const QImage image = widget->grab().toImage();
    const QString path = m_screens + QLatin1Char('/') + name;
    if (!image.save(path))
        return QStringLiteral("cannot write ") + path;
    if (colourCount(image) < 8)
        return name + QStringLiteral(" is nearly blank");
    return QString();
}

void ScreensTest::login()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("screens_login")))
        QFAIL(qPrintable(db.error()));
    QVERIFY(!db.addUser(QStringLiteral("boss"), QStringLiteral("pw"), 1).isEmpty());
    {
        QSettings names(QStringLiteral("OrvelManagementConfig.ini"), QSettings::IniFormat);
        names.beginWriteArray(QStringLiteral("UserName"));
        names.setArrayIndex(0);
        names.setValue(QStringLiteral("Name"), QStringLiteral("boss"));
        names.endArray();
    }
    CLogin dialog;
    const QString problem = save(&dialog, QStringLiteral("login.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ScreensTest::firstRunLogin()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("screens_first")))
        QFAIL(qPrintable(db.error()));
    CLogin dialog;
    const QString problem = save(&dialog, QStringLiteral("login-first-run.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ScreensTest::mainWindow()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("screens_main")))
        QFAIL(qPrintable(db.error()));
    QVERIFY(!db.addDevice(QStringLiteral("front door"), 2).isEmpty());

    Management window;
    QString problem = save(&window, QStringLiteral("main-window.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The skin keeps the task buttons within the window's own width.
    QCOMPARE(window.width(), 1000);

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnDeviceInfo")), Qt::LeftButton);
    problem = save(&window, QStringLiteral("main-window-hardware.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ScreensTest::smallerScreens()
{
    CAbout about;
    QString problem = save(&about, QStringLiteral("about.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    CInfoSet settings;
    problem = save(&settings, QStringLiteral("settings.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QWidget page;
    page.resize(800, 60);
    auto* layout = new QVBoxLayout(&page);
    auto* tip = new CSaveTip(&page);
    layout->addWidget(tip);
    tip->showTip();
    problem = save(&page, QStringLiteral("savetip.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
