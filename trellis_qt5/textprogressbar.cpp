#include "textprogressbar.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionProgressBar>

#include <cmath>

namespace {

// Relative luminance, 0 black .. 1 white.
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Below this contrast against its background white text is hard to read.
const double kLegibleContrast = 3.0;

// Average colour of an area of the drawn bar, over the colour behind it
// where the style left the bar see-through.
QColor averageOver(const QImage& image, const QRect& area, const QColor& behind)
{
    double r = 0;
    double g = 0;
    double b = 0;
    int n = 0;
    const QRect pixels = area.intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            const double a = c.alphaF();
            r += c.redF() * a + behind.redF() * (1 - a);
            g += c.greenF() * a + behind.greenF() * (1 - a);
            b += c.blueF() * a + behind.blueF() * (1 - a);
            ++n;
        }
    }
    if (n == 0)
        return behind;
    return QColor::fromRgbF(r / n, g / n, b / n);
}

// White, as the caption is meant to be, unless white does not read on the
// background; then black.
QColor captionColour(const QColor& background)
{
    const double contrast = 1.05 / (luminance(background) + 0.05);
    return contrast >= kLegibleContrast ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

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
    if (m_caption.isEmpty()) {
        QProgressBar::paintEvent(event);
        return;
    }
    // The caption takes the place of the bar's own text; the textVisible
    // property stays as the caller set it, for when the caption goes.
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.textVisible = false;
    // Drawn into an image first, so that the caption's colour can be chosen
    // against what the style (or a style sheet) really drew under it.
    const qreal ratio = devicePixelRatioF();
    QImage drawn(size() * ratio, QImage::Format_ARGB32);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    {
        QPainter barPainter(&drawn);
        style()->drawControl(QStyle::CE_ProgressBar, &option, &barPainter, this);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, drawn);

    // The bar's own rectangle, wherever the bar sits in its parent.
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    const QRect caption = painter.fontMetrics().boundingRect(rect(), flags, m_caption);
    const QColor behind = palette().color(backgroundRole());
    const auto inImage = [ratio](const QRect& r) {
        return QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize());
    };
    const QRect filled = filledRect(option);
    const QRegion parts[2] = {QRegion(filled), QRegion(rect()).subtracted(filled)};
    for (const QRegion& part : parts) {
        const QRect under = part.boundingRect().intersected(caption);
        if (under.isEmpty())
            continue;
        painter.save();
        painter.setClipRegion(part);
        painter.setPen(captionColour(averageOver(drawn, inImage(under), behind)));
        painter.drawText(rect(), flags, m_caption);
        painter.restore();
    }
}

QRect TextProgressBar::filledRect(const QStyleOptionProgressBar& option) const
{
    const QRect contents = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    const qint64 steps = qint64(maximum()) - minimum();
    // A busy bar (no range) is filled all along.
    const int length = horizontal ? contents.width() : contents.height();
    const int done = steps <= 0 ? length
                                : int(qBound<qint64>(0, (qint64(value()) - minimum()) * length / steps, length));
    // From the left (right to left: the right), or from the bottom when
    // vertical; an inverted bar starts at the other end.
    bool fromEnd = horizontal ? layoutDirection() == Qt::RightToLeft : false;
    if (invertedAppearance())
        fromEnd = !fromEnd;
    if (horizontal)
        return fromEnd ? QRect(contents.right() - done + 1, contents.top(), done, contents.height())
                       : QRect(contents.left(), contents.top(), done, contents.height());
    return fromEnd ? QRect(contents.left(), contents.top(), contents.width(), done)
                   : QRect(contents.left(), contents.bottom() - done + 1, contents.width(), done);
}
