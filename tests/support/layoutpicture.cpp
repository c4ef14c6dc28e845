/*
 * Joins a layout check and a picture of the same window into one text, where empty means both went
 * well. checkAndSave runs the check first, then save, which gets its directory from folder;
 * neither outcome stops the other, so a faulty layout still leaves its picture.
 */
#include "layoutpicture.h"

#include "layoutcheck.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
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
    // mkpath also succeeds when the folder already exists, so a repeated run writes over the
    // earlier pictures.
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
    // Layouts asked for are done before anything is drawn; so they are here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList problems;
    const QString report = LayoutCheck::report(name, language, LayoutCheck::check(window));
    if (!report.isEmpty())
        problems << report;
    // Test logs cut long failure messages: each finding goes to the log whole.
    for (const QString& line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        qInfo().noquote() << line;
    // A failed write is added after the findings, so the caller gets both in one text.
    const QString written = save(window, name, language);
    if (!written.isEmpty())
        problems << written;
    return problems.join(QLatin1Char('\n'));
}
