/*
 * Stacks a header, a content area and a grip strip, and toggles the content area when the header
 * reports a click. Content arrives either as a widget, held in a grid made on first use, or as a
 * whole layout. Both ways end in expand, which keeps the visibility, the arrow and the flag in
 * step.
 */
#include "expander.h"

#include "dragthumb.h"
#include "expanderheader.h"

#include <QGridLayout>
#include <QVBoxLayout>

Expander::Expander(QString iconName, QString title, QWidget* parent)
    : QWidget(parent)
{
    m_header = new ExpanderHeader(iconName, title, this);
    m_header->setObjectName(QStringLiteral("expanderHeader"));
    m_contentArea = new QWidget(this);
    m_dragThumb = new DragThumb(this);

    // The fixed vertical policy holds the panel to its size hint, so its height follows the
    // content being shown or hidden.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_header), m_contentArea})
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    layout->addWidget(m_contentArea);
    layout->addWidget(m_dragThumb);

    connect(m_header, &ExpanderHeader::clicked, this, &Expander::onHeaderClicked);
    m_contentArea->hide();
    m_header->setIndicatorDirection(IndicatorLabel::Down);
}

void Expander::dropContentWidget()
{
    if (!m_contentWidget)
        return;
    QWidget* old = m_contentWidget;
    // Cleared by hand because the guarded pointer resets itself only on destruction, which
    // deleteLater puts off.
    m_contentWidget = nullptr;
    if (QLayout* layout = m_contentArea->layout())
        layout->removeWidget(old);
    // Hidden at once, since the widget lives on until the event loop deletes it.
    old->hide();
    old->deleteLater();
}

void Expander::addContentWidget(QWidget* w)
{
    if (!m_contentArea->layout()) {
        auto* grid = new QGridLayout(m_contentArea);
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
    }
    // Giving the current content again keeps it rather than deleting it.
    if (w != m_contentWidget)
        dropContentWidget();
    if (!w)
        return;
    if (w != m_contentWidget) {
        m_contentArea->layout()->addWidget(w);
        m_contentWidget = w;
    }
    expand(false);
}

void Expander::setContentLayout(QLayout* layout)
{
    if (!layout)
        return;
    if (QLayout* old = m_contentArea->layout()) {
        // A widget can hold one layout: the old content goes with its layout.
        // Widgets the new layout holds already are kept.
        dropContentWidget();
        for (QWidget* child : m_contentArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (layout->indexOf(child) < 0) {
                child->hide();
                child->deleteLater();
            }
        // The old layout has to go first: Qt refuses to set a layout on a widget that still has
        // one.
        delete old;
    }
    m_contentArea->setLayout(layout);
    expand(false);
}

void Expander::expand(bool on)
{
    m_contentArea->setVisible(on);
    m_header->setIndicatorDirection(on ? IndicatorLabel::Up : IndicatorLabel::Down);
    m_expanded = on;
}

void Expander::onHeaderClicked()
{
    // Toggles the stored flag rather than asking for visibility, which would also be false while a
    // parent is hidden.
    expand(!m_expanded);
}

void Expander::enableSetting(bool on)
{
    m_setting = on;
    m_header->setState(on ? 1 : 0);
}
