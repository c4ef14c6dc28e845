// The ways a user reaches the storage rows of several cameras from the main
// window, for tests that drive them: the recording and storage dialog from
// the storage page, and the set-camera wizard from its command.
#ifndef STORAGEROUTES_H
#define STORAGEROUTES_H

#include <QString>

#include <functional>

class CRAModel;
class CVRModel;
class Management;
class QAction;
class QTableView;
class QWidget;

namespace StorageRoutes {

// The storage page's camera table, when it shows.
QTableView* storageTable(const Management& window);
// Clicks, then double-clicks the first cell of the row, as a user opens it.
void doubleClick(QTableView* table, int row);
// The main window's command that opens the set-camera wizard.
QAction* wizardCommand(const Management& window);

// Opens the recording and storage dialog ("dialog": a double click on the
// storage page's first camera) or the set-camera wizard ("wizard": its
// command, walked to its last page); act edits its rows, then OK or Finish
// is pressed. True in *stayedOpen when the window was still there
// afterwards; refused, when given, runs then, and the window is cancelled.
// Checks fail the calling test.
void editRows(Management& window, const QString& where,
              const std::function<void(QWidget*, CRAModel*, CVRModel*)>& act, bool* stayedOpen,
              const std::function<void()>& refused = {});

} // namespace StorageRoutes

#endif
