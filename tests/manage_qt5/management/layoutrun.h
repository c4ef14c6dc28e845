// What the layout tests of the program's windows share: the shipped
// languages, the compiled texts start-up installs for one, and one window's
// findings as a failure message.
#ifndef LAYOUTRUN_H
#define LAYOUTRUN_H

#include "layoutcheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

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

// Empty when everything in the shown window fits; otherwise one line per fault.
inline QString faults(const QWidget* shown, const QString& window, const QString& language)
{
    const QList<LayoutFinding> findings = LayoutCheck::check(shown);
    return findings.isEmpty() ? QString() : LayoutCheck::report(window, language, findings);
}

} // namespace LayoutRun

#endif
