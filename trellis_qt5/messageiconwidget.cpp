#include "messageiconwidget.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <climits>

namespace {
// Where a single character starts, as the badge has always drawn it.
const QPoint kTextOrigin(6, 1);
// Room across the disc for a text drawn centred, where the round edge still
// leaves a line of digits inside.
const int kRoom = MessageIconWidget::BadgeSize - 3;
// Room a pill leaves on either side of its text, inside its round ends.
const int kPillPadding = 4;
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

QFont MessageIconWidget::fontAcross(const QString& text, int room) const
{
    QFont f = font();
    for (int px = QFontInfo(font()).pixelSize(); px > 1; --px) {
        f.setPixelSize(px);
        const QFontMetricsF fm(f);
        if (fm.horizontalAdvance(text) <= room && fm.height() <= BadgeSize)
            return f;
    }
    f.setPixelSize(1);
    return f;
}

QFont MessageIconWidget::fittingFont(const QString& text) const
{
    if (width() > BadgeSize)
        return fontAcross(text, width() - 2 * kPillPadding);
    if (fitsInOwnFont(text))
        return font();
    return fontAcross(text, kRoom);
}

int MessageIconWidget::widthFor(const QString& text) const
{
    const int own = QFontInfo(font()).pixelSize();
    if (text.isEmpty() || fitsInOwnFont(text)
        || QFontInfo(fontAcross(text, kRoom)).pixelSize() >= qMin(own, int(LegiblePixelSize)))
        return BadgeSize;
    // One line of the badge's height, as long as the text is.
    const QFont line = fontAcross(text, INT_MAX);
    return qMax(int(BadgeSize), qCeil(QFontMetricsF(line).horizontalAdvance(text)) + 2 * kPillPadding);
}

void MessageIconWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(255, 0, 0);
    painter.setPen(red);
    painter.setBrush(red);
    if (width() > BadgeSize) {
        const qreal radius = (BadgeSize - 1) / 2.0;
        painter.drawRoundedRect(QRectF(0, 0, width() - 1, BadgeSize - 1), radius, radius);
    } else {
        painter.drawEllipse(QRect(QPoint(0, 0), QPoint(BadgeSize - 1, BadgeSize - 1)));
    }
    if (m_text.isEmpty())
        return;
    painter.setPen(Qt::white);
    painter.setClipRect(rect());
    if (width() <= BadgeSize && fitsInOwnFont(m_text)) {
        painter.setFont(font());
        painter.drawText(QRect(kTextOrigin, QPoint(width() - 1, height() - 1)), Qt::AlignLeft | Qt::AlignTop,
                         m_text);
        return;
    }
    painter.setFont(fittingFont(m_text));
    painter.drawText(QRect(0, 0, width(), BadgeSize), Qt::AlignCenter, m_text);
}
