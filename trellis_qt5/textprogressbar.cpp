#include "textprogressbar.h"

#include <QPainter>

TextProgressBar::TextProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
}

void TextProgressBar::setMyText(const QString& text)
{
    m_caption = text;
    update();
}

QString TextProgressBar::text()
{
    return m_caption;
}

void TextProgressBar::paintEvent(QPaintEvent* event)
{
    QProgressBar::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.setFont(font());
    // The bar's own rectangle, wherever the bar sits in its parent.
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignVCenter, m_caption);
}
