#include "tabwidget.h"

#include "tabbar.h"

#include <QPushButton>
#include <QVariant>

TabWidget::TabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    m_addBtn = new QPushButton(this);
    m_addBtn->setObjectName(QStringLiteral("addNewTabBtn"));
    m_addBtn->setProperty("buttonType", QStringLiteral("typeIconBtn"));
    m_addBtn->setToolTip(tr("New Tab"));
    m_addBtn->hide();
    connect(m_addBtn, &QPushButton::clicked, this, &TabWidget::tabAddRequested);

    auto* bar = new TabBar(this);
    bar->setUsesScrollButtons(true);
    connect(bar, &QTabBar::tabCloseRequested, this, &QTabWidget::tabCloseRequested);
    connect(bar, &TabBar::tabIndependentRequested, this, &TabWidget::tabIndependentRequested);
    connect(bar, &TabBar::tabLayoutChanged, this, &TabWidget::onTabLayoutChanged);
    setTabBar(bar);
}

void TabWidget::setTabBarVisible(bool visible)
{
    tabBar()->setVisible(visible);
    m_addBtn->setVisible(visible);
}

void TabWidget::onTabLayoutChanged()
{
    QRect bar = tabBar()->geometry();
    const int side = bar.height();
    // With more tabs than fit, the bar would reach the widget's right edge
    // and push the button out; it gives up the button's room instead and
    // scrolls its tabs. Its new width lays it out again, and back here.
    const int overflow = bar.right() + NewTabGap + side - width();
    if (overflow > 0 && !tabBar()->isHidden()) {
        bar.setWidth(qMax(0, bar.width() - overflow));
        tabBar()->setGeometry(bar);
    }
    m_addBtn->setFixedSize(side, side);
    m_addBtn->move(bar.right() + NewTabGap, bar.top());
    // A bar the host has hidden keeps its button hidden through re-layouts.
    m_addBtn->setVisible(!tabBar()->isHidden());
    m_addBtn->raise();
}
