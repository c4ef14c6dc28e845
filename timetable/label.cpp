/*
 * Turns mouse input on a marker into signals and leaves times and snapping to the receiver. During
 * a drag, moveLabel() carries the wanted left edge, and the receiver answers through setTimes()
 * and setSnappedLeft() before the emit returns. The connection must therefore be direct, because
 * the answer is used on the very next lines.
 */
#include "label.h"

#include "scalegeometry.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

CLabel::CLabel(QWidget* parent)
    : QLabel(parent)
    , m_menu(new QMenu(this))
    , m_deleteAction(new QAction(tr("Delete"), this))
{
    setCursor(Qt::PointingHandCursor);
    connect(m_deleteAction, &QAction::triggered, this, &CLabel::sendDel);
}

void CLabel::setTimes(const QString& start, const QString& end)
{
    m_startTime = start;
    m_endTime = end;
    setToolTip(start + QStringLiteral(" -> ") + end);
}

void CLabel::sendDel()
{
    emit delSelf();
}

void CLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        m_pressX = event->x();
        m_pressY = event->y();
    }
}

void CLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit onRect();
}

void CLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton || !parentWidget())
        return;
    const ScaleGeometry geometry(parentWidget()->width(), parentWidget()->height());
    // The event position is relative to the marker. With the marker at 100, pressed at 10 and the
    // mouse now at 25, the wanted edge is 100 + 25 - 10 = 115.
    const int left = geometry.clampedLeft(x() + event->x() - m_pressX, width());
    m_snappedLeft = x();   // stays put unless the ruler snaps it
    emit moveLabel(left);
    // Shown after the signal, so the tip already holds the new times.
    QToolTip::showText(event->globalPos(), toolTip(), this);
    move(m_snappedLeft, y());
}

void CLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), QColor(255, 0, 255, 100));
}

void CLabel::contextMenuEvent(QContextMenuEvent* event)
{
    // clear() deletes only actions the menu itself owns; the delete action belongs to the label
    // and can be added again each time.
    m_menu->clear();
    m_menu->addAction(m_deleteAction);
    // The ruler takes the marker away only after this returns.
    m_menu->exec(event->globalPos());
    event->accept();
}
