#ifndef TOOLBOX_H
#define TOOLBOX_H

#include "toolboxitem.h"
#include "trellis_qt5_global.h"

#include <QFrame>
#include <QPointer>

// An accordion of items of which one at a time is open; the last item added
// is the open one.
class TRELLIS_QT5_EXPORT ToolBox : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBox(QWidget* parent = nullptr);

    ToolBoxItem* addItem(const QString& title, QWidget* content, ToolBoxItemHeadButtonRole role);
    // Closes the open item and opens this one; the open item again changes
    // nothing, a null item leaves none open.
    void selectItem(ToolBoxItem* item);

protected slots:
    void onItemClicked(ToolBoxItem* item);

private:
    // Guarded: a host may delete an item it added.
    QPointer<ToolBoxItem> m_currentItem;
};

#endif
