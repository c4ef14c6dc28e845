/*
 * Runs a modal dialog from a timer: triggering the menu action blocks until the wizard closes, so
 * the caller's steps run from timeouts inside the dialog's own event loop. The drive function is
 * called again on each tick and must therefore work out from the wizard's state what to do next.
 */
#include "wizardrunner.h"

#include "addhardware.h"
#include "management.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

namespace WizardRunner {

QString run(Management& window, const std::function<void(CAddHardware*)>& drive)
{
    QAction* add = nullptr;
    for (QAction* action : window.findChild<QMenuBar*>()->findChildren<QAction*>())
        if (action->text() == QCoreApplication::translate("CMenuAndToolBar", "Add Hardware..."))
            add = action;
    if (!add)
        return QStringLiteral("no \"Add Hardware...\" in the menu");
    QString problem;
    QElapsedTimer clock;
    clock.start();
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // A message box over the wizard is the test's answerer's business.
        auto* wizard = qobject_cast<CAddHardware*>(QApplication::activeModalWidget());
        // While another window is the active modal one, the tick passes without driving, and
        // without checking the time limit.
        if (!wizard)
            return;
        if (clock.elapsed() > 60000) {
            problem = QStringLiteral("the wizard was still open after a minute");
            wizard->close();
            return;
        }
        drive(wizard);
    });
    // Must start before the trigger, which returns only after the wizard has gone.
    driver.start(20);
    add->trigger();
    return problem;
}

QWidget* currentPage(CAddHardware* wizard)
{
    return wizard->findChild<QStackedWidget*>()->currentWidget();
}

QPushButton* button(CAddHardware* wizard, const char* name)
{
    return wizard->findChild<QPushButton*>(QLatin1String(name));
}

bool pressOk(CAddHardware* wizard)
{
    // The same button serves for cancelling, so its translated text decides whether a click would
    // finish the wizard or abandon it.
    QPushButton* ok = button(wizard, "btnCancel");
    if (!ok->isVisible() || ok->text() != QCoreApplication::translate("CAddHardware", "OK"))
        return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    return true;
}

} // namespace WizardRunner
