#include "messageiconwidget.h"

#include <QPainter>

MessageIconWidget::MessageIconWidget(QWidget* parent)
    : QWidget(parent)
{
}

void MessageIconWidget::setMessage(const QString& text)
{
    m_text = text;
    update();
}

void MessageIconWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(255, 0, 0);
    painter.setPen(red);
    painter.setBrush(red);
    painter.drawEllipse(QRect(QPoint(0, 0), QPoint(15, 15)));
    if (m_text.isEmpty())
        return;
    painter.setPen(Qt::white);
    painter.setFont(font());
    // One digit fits; a longer text is cut at the badge's edge.
    painter.setClipRect(rect());
    const QPoint origin(6, 1);
    painter.drawText(QRect(origin, QPoint(width() - 1, height() - 1)), Qt::AlignLeft | Qt::AlignTop, m_text);
}
