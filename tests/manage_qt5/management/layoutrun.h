// What the layout tests of the program's windows share: the shipped
// languages and the compiled texts start-up installs for one.
#ifndef LAYOUTRUN_H
#define LAYOUTRUN_H

#include <QCoreApplication>
#include <QStringList>

namespace LayoutRun {

inline QStringList languages()
{
    return { QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("zh_CN") };
}

// The program's own texts, its preview's and Qt's, as start-up loads them.
inline QStringList programTexts()
{
    const QString folder = qEnvironmentVariable("ORVEL_BIN_DIR", QCoreApplication::applicationDirPath())
                           + QStringLiteral("/translation/Management/");
    return { folder + QStringLiteral("m_"), folder + QStringLiteral("vw_"), folder + QStringLiteral("qt_") };
}

} // namespace LayoutRun

#endif
