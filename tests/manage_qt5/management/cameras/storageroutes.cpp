/*
 * Walks from the main window to the dialog or the wizard that edits several storage rows, and
 * hands their models to the caller's function. Both run modally, so the code that drives them is
 * set up before the double click or the command that opens them. It presses the closing button,
 * reports whether the window stayed, and cancels it if so, leaving no modal window for the next
 * step.
 */
#include "storageroutes.h"

#include "allstorageset.h"
#include "cameramodel.h"
#include "management.h"
#include "recordandarchive.h"
#include "recordset.h"
#include "setcamera.h"
#include "videorecord.h"
#include "wizardstorageinfo.h"

#include "findwidgets.h"
#include "treeprobe.h"
#include "whenmodal.h"

#include <QAction>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

namespace StorageRoutes {

QTableView* storageTable(const Management& window)
{
    // Other pages may hold tables too, so the view must be visible and carry a CCameraModel; null
    // means the storage page is not showing.
    for (QTableView* view : window.findChildren<QTableView*>()) {
        if (view->isVisible() && qobject_cast<CCameraModel*>(view->model()))
            return view;
    }
    return nullptr;
}

void doubleClick(QTableView* table, int row)
{
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

QAction* wizardCommand(const Management& window)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("Configure storage..."))
            return action;
    }
    return nullptr;
}

void editRows(Management& window, const QString& where,
              const std::function<void(QWidget*, CRAModel*, CVRModel*)>& act, bool* stayedOpen,
              const std::function<void()>& refused)
{
    *stayedOpen = false;
    if (where == QLatin1String("dialog")) {
        QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), QStringLiteral("Storage Information")));
        QTableView* table = storageTable(window);
        QVERIFY(table);
        const WhenModal<CAllStorageSet> driven([&](CAllStorageSet* dialog) {
            act(dialog, dialog->pathsPage()->model(), dialog->recordingPage()->model());
            QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
            *stayedOpen = dialog->isVisible();
            if (*stayedOpen && refused)
                refused();
            if (*stayedOpen)
                QTest::mouseClick(buttonByText(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        });
        doubleClick(table, 0);
        // The double click may return before the dialog has been driven, so this waits; the wizard
        // branch expects it finished when trigger returns.
        QTRY_VERIFY(driven.done());
    } else {
        QAction* command = wizardCommand(window);
        QVERIFY(command);
        const WhenModal<CSetCamera> driven([&](CSetCamera* wizard) {
            // Three presses of Next end on the paths page. The recording page, index 2, is already
            // behind it, but its model can still be edited.
            for (int page = 0; page < 3; ++page)
                QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
            auto* recording = qobject_cast<CStorageInfo*>(wizard->pages()->widget(2));
            auto* paths = qobject_cast<CRecordSet*>(wizard->pages()->currentWidget());
            // QVERIFY in here leaves the lambda only, not editRows.
            QVERIFY(recording && paths);
            act(wizard, paths->model(), recording->model());
            QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
            *stayedOpen = wizard->isVisible();
            if (*stayedOpen && refused)
                refused();
            if (*stayedOpen)
                QTest::mouseClick(wizard->cancelButton(), Qt::LeftButton);
        });
        command->trigger();
        QVERIFY(driven.done());
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

} // namespace StorageRoutes
