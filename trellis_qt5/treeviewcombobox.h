// A combo box whose pop-up is a tree, so that an item below the top level can
// be chosen and shown. The caller gives it the model and the tree view.
#ifndef TREEVIEWCOMBOBOX_H
#define TREEVIEWCOMBOBOX_H

#include "trellis_qt5_global.h"

#include <QComboBox>
#include <QPersistentModelIndex>

class TRELLIS_QT5_EXPORT TreeViewComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TreeViewComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

    // The chosen item; invalid when there is none (also after its model was
    // reset or the item removed).
    QModelIndex treeViewCurrentIndex() const { return m_chosen; }

public slots:
    void setTreeViewCurrentIndex(const QModelIndex& index);

signals:
    void treeViewIndexChanged(const QModelIndex& index);

private:
    // Persistent, so that a reset or rebuilt model never leaves a stale index.
    QPersistentModelIndex m_chosen;
};

#endif
