/*
 * Stacks items in a gapless column and keeps at most one open: clicks on an item and the adding of
 * a new one both end in selectItem, which closes the old item before it opens the next.
 */
#include "toolbox.h"

#include <QVBoxLayout>

ToolBox::ToolBox(QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

ToolBoxItem* ToolBox::addItem(const QString& title, QWidget* content, ToolBoxItemHeadButtonRole role)
{
    auto* item = new ToolBoxItem(title, content, role, this);
    connect(item, &ToolBoxItem::clicked, this, &ToolBox::onItemClicked);
    layout()->addWidget(item);
    selectItem(item);
    return item;
}

void ToolBox::selectItem(ToolBoxItem* item)
{
    if (item == m_currentItem)
        return;
    // The guarded pointer reads null once its item is deleted, and then there is nothing to close.
    if (m_currentItem)
        m_currentItem->setSelected(false);
    m_currentItem = item;
    if (m_currentItem)
        m_currentItem->setSelected(true);
}

void ToolBox::onItemClicked(ToolBoxItem* item)
{
    selectItem(item);
}
