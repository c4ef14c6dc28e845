// The found-device table as a user works it: clicks on its header, on a
// row's box, into its credential fields and on its "Go"; and the wait until
// every login check has shown its result.
#ifndef FOUNDTABLE_H
#define FOUNDTABLE_H

#include "autocheckthread.h"
#include "autotablemodel.h"
#include "devicetable.h"
#include "founddevicedelegate.h"
#include "founddeviceview.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QtTest>

namespace FoundTable {

inline QModelIndex cell(const CDeviceTable* table, int row, int column)
{
    return table->model()->index(row, column);
}

// Clicks land where the user sees things: on the laid-out, shown table.
inline void shown(CDeviceTable* table)
{
    if (!table->window()->isVisible())
        table->window()->show();
    if (!QTest::qWaitForWindowExposed(table->window()))
        qWarning("the found-device table is not shown");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

inline QPoint centreOf(CDeviceTable* table, int row, int column)
{
    shown(table);
    table->view()->scrollTo(cell(table, row, column));
    return table->view()->visualRect(cell(table, row, column)).center();
}

inline void clickHeader(CDeviceTable* table, int column)
{
    shown(table);
    QHeaderView* header = table->view()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The row's box, where the style draws it.
inline void clickBox(CDeviceTable* table, int row)
{
    shown(table);
    FoundDeviceView* view = table->view();
    const QModelIndex index = cell(table, row, CAutoTableModel::MakerColumn);
    view->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// A click into a credential field opens its editor; what is typed is the row's once Enter is pressed.
inline bool typeInto(CDeviceTable* table, int row, int column, const QString& text)
{
    FoundDeviceView* view = table->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(table, row, column));
    QLineEdit* editor = nullptr;
    for (QLineEdit* edit : view->viewport()->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        if (edit->isVisible())
            editor = edit;
    if (!editor)
        return false;
    editor->clear();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

inline QRect goRect(CDeviceTable* table, int row)
{
    shown(table);
    FoundDeviceView* view = table->view();
    const QModelIndex index = cell(table, row, CAutoTableModel::CheckColumn);
    view->scrollTo(index);
    auto* delegate = qobject_cast<FoundDeviceDelegate*>(view->itemDelegate());
    return delegate->goRect(view->visualRect(index));
}

inline void clickGo(CDeviceTable* table, int row)
{
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier, goRect(table, row).center());
}

inline bool goEnabled(const CDeviceTable* table, int row)
{
    return FoundDeviceDelegate::goEnabled(table->model()->state(row));
}

inline bool boxEnabled(const CDeviceTable* table, int row)
{
    return cell(table, row, CAutoTableModel::MakerColumn).flags() & Qt::ItemIsEnabled;
}

inline QString status(const CDeviceTable* table, int row)
{
    return cell(table, row, CAutoTableModel::CheckColumn).data().toString();
}

// Every check of the table has shown its result, and no check of an earlier scan runs.
inline bool settled(const CDeviceTable* table, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while ((CAutoCheckThread::running() > 0 || table->model()->checkingCount() > 0) && clock.elapsed() < timeoutMs)
        QTest::qWait(5);
    return CAutoCheckThread::running() == 0 && table->model()->checkingCount() == 0;
}

} // namespace FoundTable

#endif
