// Grabs a window as the program styles it into the "screens" folder beside
// the test folders, for a person to look at.
#ifndef SCREENGRAB_H
#define SCREENGRAB_H

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <QtTest>

namespace ScreenGrab {

// The program's style sheet, read from the skin beside the test.
inline bool applySkin()
{
    QFile css(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Management/Default.css"));
    if (!css.open(QIODevice::ReadOnly))
        return false;
    // Its pictures are named relative to the program's folder; tests run elsewhere.
    QString sheet = QString::fromUtf8(css.readAll());
    sheet.replace(QStringLiteral("url(Skin/"),
                  QStringLiteral("url(") + QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/"));
    qApp->setStyleSheet(sheet);
    return true;
}

// Empty when saved; otherwise what went wrong.
inline QString save(QWidget* widget, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make ") + folder;
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return QStringLiteral("not exposed");
    QTest::qWait(50);
    const QImage image = widget->grab().toImage();
    if (!image.save(folder + QLatin1Char('/') + name))
        return QStringLiteral("cannot write ") + name;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size() < 8 ? name + QStringLiteral(" is nearly blank") : QString();
}

} // namespace ScreenGrab

#endif
