#include "layoutpicture.h"

#include "layoutcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

QString LayoutPicture::folder(const QString& language)
{
    QString base = qEnvironmentVariable("ORVEL_SCREENS_DIR");
    if (base.isEmpty())
        base = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    return base + QLatin1Char('/') + language;
}

QString LayoutPicture::save(QWidget* window, const QString& name, const QString& language)
{
    const QString dir = folder(language);
    if (!QDir().mkpath(dir))
        return QStringLiteral("cannot make ") + dir;
    const QImage image = window->grab().toImage();
    const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (image.isNull() || !image.save(file))
        return QStringLiteral("cannot write ") + file;
    return QString();
}

QString LayoutPicture::checkAndSave(QWidget* window, const QString& name, const QString& language)
{
    QStringList problems;
    const QString report = LayoutCheck::report(name, language, LayoutCheck::check(window));
    if (!report.isEmpty())
        problems << report;
    const QString written = save(window, name, language);
    if (!written.isEmpty())
        problems << written;
    return problems.join(QLatin1Char('\n'));
}
