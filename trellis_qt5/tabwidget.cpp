#include "tabwidget.h"

#include "tabbar.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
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
    m_addBtn->installEventFilter(this);
    bar->installEventFilter(this);
    m_releaseCheck = new QTimer(this);
    m_releaseCheck->setInterval(50);
    connect(m_releaseCheck, &QTimer::timeout, this, &TabWidget::releaseWhenPointerLeft);
}

void TabWidget::setTabBarVisible(bool visible)
{
    tabBar()->setVisible(visible);
    m_addBtn->setVisible(visible);
}

bool TabWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Leave && (watched == m_addBtn || watched == tabBar()))
        // The pointer may be on its way from one to the other: asked once
        // it has entered where it goes.
        QMetaObject::invokeMethod(this, &TabWidget::releaseWhenPointerLeft, Qt::QueuedConnection);
    return QTabWidget::eventFilter(watched, event);
}

namespace {
// Whether the pointer is on a widget now. Qt's own mark lags behind where
// widgets move under a pointer that keeps still, so the pointer's place
// is asked as well.
bool pointerOn(const QWidget* w)
{
    return w->isVisible() && w->underMouse() && w->rect().contains(w->mapFromGlobal(QCursor::pos()));
}
} // namespace

void TabWidget::releaseWhenPointerLeft()
{
    if (m_heldX < 0 || pointerOn(m_addBtn) || pointerOn(tabBar())) {
        m_releaseCheck->stop();
        return;
    }
    // Beside the strip the tabs would move under the pointer as they take
    // their room again: a tab's buttons could land under it.
    const QRect bar = tabBar()->geometry();
    const QRect band(0, bar.top(), width(), bar.height());
    if (isVisible() && band.contains(mapFromGlobal(QCursor::pos()))) {
        m_releaseCheck->start();
        return;
    }
    m_releaseCheck->stop();
    m_heldX = -1;
    // The tab widget gives the bar its own width again, which lays it out.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
    onTabLayoutChanged();
}

void TabWidget::onTabLayoutChanged()
{
    QRect bar = tabBar()->geometry();
    const int side = bar.height();
    // With more tabs than fit, the bar would reach the widget's right edge
    // and push the button out; it gives up the button's room instead and
    // scrolls its tabs. Its new width lays it out again, and back here.
    int x = qMin(bar.right() + NewTabGap, width() - side);
    // A button just pressed keeps its place under the pointer where the tabs
    // would otherwise reach the far right, so that the next click there adds
    // a tab again and does not land on the new tab's buttons; the tabs scroll
    // in the room left of it. It may still move left, as tabs close. With
    // room to spare, or where the room left of it cannot show the current
    // tab, the button follows the last tab, and the pointer is left on a
    // tab's words.
    const int natural = bar.left() + tabBar()->sizeHint().width() - 1 + NewTabGap;
    if (natural <= width() - side)
        m_heldX = -1;
    else if (m_heldX < 0 && pointerOn(m_addBtn))
        m_heldX = m_addBtn->x();
    else if (m_heldX >= 0 && !pointerOn(m_addBtn) && !pointerOn(tabBar()))
        QMetaObject::invokeMethod(this, &TabWidget::releaseWhenPointerLeft, Qt::QueuedConnection);
    if (m_heldX >= 0) {
        const int current = tabBar()->currentIndex();
        const int arrows = 2 * style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, tabBar());
        const int needed = (current >= 0 ? tabBar()->tabRect(current).width() : 0) + arrows;
        if (m_heldX - NewTabGap - bar.left() >= needed) {
            x = qMin(x, m_heldX);
            m_heldX = x;
        } else {
            m_heldX = -1;
        }
    }
    const int overflow = bar.right() + NewTabGap - x;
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
