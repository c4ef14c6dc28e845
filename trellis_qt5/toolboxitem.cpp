/*
 * Joins a head and the caller's content in one column, passes the head's signals on as its own,
 * and shows the content only while the item is selected.
 */
#include "toolboxitem.h"

#include "toolboxitemhead.h"

#include <QVBoxLayout>

ToolBoxItem::ToolBoxItem(const QString& title, QWidget* content, ToolBoxItemHeadButtonRole role,
                         QWidget* parent)
    : QFrame(parent)
    , m_content(content)
{
    m_head = new ToolBoxItemHead(title, role, this);
    m_head->setObjectName(QStringLiteral("header"));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_head);
    if (m_content) {
        // Content starts hidden to match the unchecked head; a null content leaves an item with a
        // head only.
        m_content->hide();
        layout->addWidget(m_content);
    }

    connect(m_head, &ToolBoxItemHead::searchTextChanged, this, &ToolBoxItem::searchTextChanged);
    connect(m_head, &ToolBoxItemHead::buttonClicked, this, &ToolBoxItem::headButtonClicked);
    connect(m_head, &ToolBoxItemHead::clicked, this, &ToolBoxItem::onHeadClicked);
}

void ToolBoxItem::setSelected(bool selected)
{
    m_head->setSelected(selected);
    if (m_content)
        m_content->setVisible(selected);
}

void ToolBoxItem::onHeadClicked()
{
    // The item does not open itself: it reports the click with its own pointer, and the receiver
    // answers through setSelected.
    emit clicked(this);
}
