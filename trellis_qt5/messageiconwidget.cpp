#include "messageiconwidget.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace {
// Where a single character starts, as the badge has always drawn it.
const QPoint kTextOrigin(6, 1);
// Room across the disc for a text drawn centred, where the round edge still
// leaves a line of digits inside.
const int kRoom = MessageIconWidget::BadgeSize - 3;
} // namespace

MessageIconWidget::MessageIconWidget(QWidget* parent)
    : QWidget(parent)
{
}

void MessageIconWidget::setMessage(const QString& text)
{
    m_text = text;
    update();
}

bool MessageIconWidget::fitsInOwnFont(const QString& text) const
{
    const QFontMetricsF fm(font());
    return fm.horizontalAdvance(text) <= BadgeSize - kTextOrigin.x() && kTextOrigin.y() + fm.ascent() <= BadgeSize;
}

QFont MessageIconWidget::fittingFont(const QString& text) const
{
    if (fitsInOwnFont(text))
        return font();
    QFont f = font();
    for (int px = QFontInfo(font()).pixelSize(); px > 1; --px) {
        f.setPixelSize(px);
        const QFontMetricsF fm(f);
        if (fm.horizontalAdvance(text) <= kRoom && fm.height() <= BadgeSize)
            return f;
    }
    f.setPixelSize(1);
    return f;
}

bool MessageIconWidget::showsLegibly(const QString& text) const
{
    const int own = QFontInfo(font()).pixelSize();
    return QFontInfo(fittingFont(text)).pixelSize() >= qMin(own, int(LegiblePixelSize));
}

void MessageIconWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(255, 0, 0);
    painter.setPen(red);
    painter.setBrush(red);
    painter.drawEllipse(QRect(QPoint(0, 0), QPoint(BadgeSize - 1, BadgeSize - 1)));
    if (m_text.isEmpty())
        return;
    painter.setPen(Qt::white);
    painter.setClipRect(rect());
    if (fitsInOwnFont(m_text)) {
        painter.setFont(font());
        painter.drawText(QRect(kTextOrigin, QPoint(width() - 1, height() - 1)), Qt::AlignLeft | Qt::AlignTop,
                         m_text);
        return;
    }
    painter.setFont(fittingFont(m_text));
    painter.drawText(QRect(0, 0, BadgeSize, BadgeSize), Qt::AlignCenter, m_text);
}
