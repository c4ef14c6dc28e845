/*
 * Paints a title bar and reports left presses on it as clicks. The four gradients are built once
 * in the constructor; the state and the hover flag pick one of them at paint time, and a change of
 * either asks for a repaint. The arrow's direction is only passed on to the indicator, which
 * repaints itself.
 */
#include "expanderheader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

QLinearGradient gradient(std::initializer_list<std::pair<qreal, QColor>> stops)
{
    // The gradient runs from y = 0 to y = 30 in widget coordinates, the bar's fixed height, so a
    // stop at 0.5 lies at y = 15. A different bar height needs a different end point here.
    QLinearGradient g(0, 0, 0, 30);
    for (const auto& stop : stops)
        g.setColorAt(stop.first, stop.second);
    return g;
}

} // namespace

ExpanderHeader::ExpanderHeader(QString iconName, QString title, QWidget* parent)
    : QFrame(parent)
    , m_normal(gradient({{0, QColor(28, 34, 39)}, {0.35, QColor(21, 26, 29)},
                         {0.75, QColor(11, 14, 16)}, {1, QColor(1, 2, 2)}}))
    , m_normalHover(gradient({{0, QColor(66, 70, 74)}, {0.5, QColor(49, 51, 54)}, {1, QColor(30, 30, 31)}}))
    , m_setting(gradient({{0, QColor(255, 198, 86)}, {0.5, QColor(255, 184, 72)}, {1, QColor(255, 174, 64)}}))
    , m_settingHover(gradient({{0, QColor(255, 212, 81)}, {0.35, QColor(255, 205, 76)},
                               {0.75, QColor(255, 200, 72)}, {1, QColor(255, 190, 64)}}))
{
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("expanderHeaderIcon"));
    m_icon->setFixedSize(30, 24);
    // The icon name is a file name below the resource folder, extension included.
    m_icon->setPixmap(QPixmap(QStringLiteral(":/Resources/") + iconName));
    m_title = new QLabel(title, this);
    m_indicator = new IndicatorLabel(IndicatorLabel::Down, this);
    m_indicator->setObjectName(QStringLiteral("expanderHeaderIndicator"));

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    // 3 px above and below, so that the 24-pixel icon and a title in a
    // larger font fit the 30-pixel bar.
    layout->setContentsMargins(5, 3, 5, 3);
    layout->addWidget(m_icon);
    layout->addWidget(m_title);
    // The stretch takes the spare width and so keeps the indicator at the right edge.
    layout->addStretch(1);
    layout->addWidget(m_indicator);
    setFixedHeight(30);
}

void ExpanderHeader::setState(int state)
{
    if (m_state == state)
        return;
    m_state = state;
    update();
}

void ExpanderHeader::setIndicatorDirection(IndicatorLabel::IndicatorDirection direction)
{
    m_indicator->updateDirection(direction);
}

void ExpanderHeader::mousePressEvent(QMouseEvent* event)
{
    // The signal goes out on the press, without waiting for the release; other buttons emit
    // nothing.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void ExpanderHeader::enterEvent(QEvent* event)
{
    if (!m_hovered) {
        m_hovered = true;
        update();
    }
    QFrame::enterEvent(event);
}

void ExpanderHeader::leaveEvent(QEvent* event)
{
    if (m_hovered) {
        m_hovered = false;
        update();
    }
    QFrame::leaveEvent(event);
}

void ExpanderHeader::paintEvent(QPaintEvent*)
{
    // Only state 1 selects the setting pair, and any other value paints as normal. State 1 under
    // the pointer gives m_settingHover.
    const QLinearGradient& g = m_state == 1 ? (m_hovered ? m_settingHover : m_setting)
                                            : (m_hovered ? m_normalHover : m_normal);
    QPainter painter(this);
    painter.setBrush(g);
    painter.drawRect(rect());
    painter.setPen(QColor(84, 92, 95));
    // Drawn last so that it lies over the filled rectangle's top edge.
    painter.drawLine(0, 0, width(), 0);
}
