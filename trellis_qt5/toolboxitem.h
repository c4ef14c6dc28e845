#ifndef TOOLBOXITEM_H
#define TOOLBOXITEM_H

#include "trellis_qt5_global.h"

#include <QFrame>

class ToolBoxItemHead;

// The button on the right of an item's head; the values are part of the
// interface.
enum ToolBoxItemHeadButtonRole {
    ToolBoxItemHeadNoButton = 0,
    ToolBoxItemHeadSearchButton = 1,
    ToolBoxItemHeadAddButton = 2
};

// One item of a tool box: a checkable head above the caller's content.
class TRELLIS_QT5_EXPORT ToolBoxItem : public QFrame
{
    Q_OBJECT

public:
    ToolBoxItem(const QString& title, QWidget* content, ToolBoxItemHeadButtonRole role,
                QWidget* parent = nullptr);

    void setSelected(bool selected);

signals:
    void searchTextChanged(const QString& text);
    void headButtonClicked(int btnRole);
    void clicked(ToolBoxItem* item);

protected slots:
    void onHeadClicked();

private:
    ToolBoxItemHead* m_head = nullptr;
    QWidget* m_content = nullptr;
};

#endif
