#include "treeviewcombobox.h"

#include <QAbstractItemView>

TreeViewComboBox::TreeViewComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void TreeViewComboBox::setTreeViewCurrentIndex(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return;
    if (m_chosen.isValid() && m_chosen == index)
        return;
    m_chosen = QPersistentModelIndex(index);
    // The combo shows a row of its root: show the chosen item's siblings for
    // a moment, pick it, and give the top level back as the root.
    setRootModelIndex(index.parent());
    setCurrentIndex(index.row());
    setRootModelIndex(QModelIndex());
    emit treeViewIndexChanged(index);
}

void TreeViewComboBox::showPopup()
{
    QComboBox::showPopup();
    if (m_chosen.isValid())
        view()->setCurrentIndex(m_chosen);
}

void TreeViewComboBox::hidePopup()
{
    const QModelIndex current = view()->currentIndex();
    QComboBox::hidePopup();
    setTreeViewCurrentIndex(current);
}
