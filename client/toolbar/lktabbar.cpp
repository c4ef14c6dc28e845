/*
 * Draws a state image over each tab of a QTabBar. insertTab stores a tab's images at the tab's own
 * position, so the list and the bar must stay in step. Mouse moves and leaves set the hover index,
 * from which imageOf picks what paintEvent draws.
 */
#include "lktabbar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

LkTabBar::LkTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setObjectName("LkTabBar");
    setMouseTracking(true);
    setExpanding(false);
}

LkTabBar::~LkTabBar() = default;

int LkTabBar::insertTab(int index, const QString& text, QPixmap* normal, QPixmap* hover, QPixmap* selected,
                        QPixmap* disabled)
{
    auto images = std::make_shared<TabImages>();
    images->normal.reset(normal);
    images->hover.reset(hover);
    images->selected.reset(selected);
    // One image may serve two states; each state keeps an owner of its own.
    const bool shared = disabled == normal || disabled == hover || disabled == selected;
    // Two unique_ptrs on one pixmap would free it twice, so a disabled image that equals another
    // is copied; null stays null.
    images->disabled.reset(shared && disabled ? new QPixmap(*disabled) : disabled);
    const int at = qBound(0, index, m_images.size());
    m_images.insert(at, images);
    return QTabBar::insertTab(index, text);
}

const QPixmap* LkTabBar::imageOf(int index) const
{
    if (index < 0 || index >= m_images.size())
        return nullptr;
    const TabImages& images = *m_images.at(index);
    // The order ranks the states: the current tab shows its hover image while the mouse is on it.
    if (!isTabEnabled(index))
        return images.disabled.get();
    if (index == m_hoverIndex)
        return images.hover.get();
    if (index == currentIndex())
        return images.selected.get();
    return images.normal.get();
}

QRect LkTabBar::imageRect(int index) const
{
    const QPixmap* image = imageOf(index);
    if (!image || image->isNull())
        return QRect();
    // Pixmap sizes count device pixels: 40 by 40 at ratio 2 takes 20 by 20 here.
    return QRect(tabRect(index).topLeft() + QPoint(20, 5), image->size() / image->devicePixelRatio());
}

void LkTabBar::mouseMoveEvent(QMouseEvent* event)
{
    m_hoverIndex = tabAt(event->pos());
    QTabBar::mouseMoveEvent(event);
}

void LkTabBar::leaveEvent(QEvent* event)
{
    m_hoverIndex = -1;
    QWidget::leaveEvent(event);
}

void LkTabBar::paintEvent(QPaintEvent* event)
{
    QTabBar::paintEvent(event);
    QPainter painter(this);
    for (int i = 0; i < count(); ++i) {
        const QRect at = imageRect(i);
        if (!at.isEmpty())
            painter.drawPixmap(at.topLeft(), *imageOf(i));
    }
}
