// Runs the add-hardware wizard from the main window's menu as a user does,
// while the wizard is modal.
#ifndef WIZARDRUNNER_H
#define WIZARDRUNNER_H

#include <QString>

#include <functional>

class CAddHardware;
class Management;
class QPushButton;
class QWidget;

namespace WizardRunner {

// Chooses "Add Hardware..." (in the language installed) and calls drive with the wizard every 20 ms
// until it closes; a wizard still open after a minute is closed. Returns
// what went wrong, or an empty text.
QString run(Management& window, const std::function<void(CAddHardware*)>& drive);

QWidget* currentPage(CAddHardware* wizard);
// "btnPrevious", "btnNext" or "btnCancel" (which reads "OK" at the end).
QPushButton* button(CAddHardware* wizard, const char* name);
// On the last page: presses "OK" once it is offered; true when it did.
bool pressOk(CAddHardware* wizard);

} // namespace WizardRunner

#endif
