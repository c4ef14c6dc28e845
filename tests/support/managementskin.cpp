/*
 * Changes the process-wide current folder first, since the style sheet's own path is relative too.
 */
#include "managementskin.h"

#include <QApplication>
#include <QDir>
#include <QFile>

bool ManagementSkin::apply()
{
    if (!QDir::setCurrent(QCoreApplication::applicationDirPath()))
        return false;
    QFile css(QStringLiteral("Skin/Management/Default.css"));
    if (!css.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    return true;
}
