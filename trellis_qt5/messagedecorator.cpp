/*
 * Keeps a badge on the top-right corner of a wrapped widget. Each new message sets the badge's
 * text and the valid flag, then places the badge and updates its visibility; a resize centres the
 * widget again and moves the badge along.
 */
#include "messagedecorator.h"

#include "messageiconwidget.h"

#include <QVariant>

namespace {
const int kBadgeSize = MessageIconWidget::BadgeSize;
} // namespace

MessageDecorator::MessageDecorator(QWidget* decorated, QWidget* parent)
    : QWidget(parent)
    , m_icon(new MessageIconWidget(this))
    , m_decorated(decorated)
{
    if (m_decorated)
        m_decorated->setParent(this);
    m_icon->setFixedHeight(kBadgeSize);
    m_icon->setMinimumWidth(kBadgeSize);
    m_icon->resize(kBadgeSize, kBadgeSize);
    // The badge sits on the decorated widget's corner on purpose.
    m_icon->setProperty("layoutOverlay", QVariant(true));
    m_icon->hide();
}

QWidget* MessageDecorator::decoratedObject()
{
    return m_decorated;
}

void MessageDecorator::setMessage(const QString& text)
{
    m_icon->setMessage(text);
    m_messageValid = !text.isEmpty();
    // Comes after the text is set, because the badge's width is measured from its stored message.
    placeIcon();
    updateIconVisibility();
}

void MessageDecorator::setMessage(int n)
{
    // Above the largest count shown whole comes that count and a plus,
    // never a cap below it.
    const QString text =
        n > MaxWholeCount ? QStringLiteral("%1+").arg(MaxWholeCount) : QString("%1").arg(n);
    m_icon->setMessage(text);
    m_messageValid = n > 0;
    placeIcon();
    updateIconVisibility();
}

void MessageDecorator::showMessage(bool show)
{
    m_messageShown = show;
    updateIconVisibility();
}

void MessageDecorator::setMessageValid(bool valid)
{
    m_messageValid = valid;
    updateIconVisibility();
}

void MessageDecorator::updateIconVisibility()
{
    // Both flags must hold, so after showMessage(false) new messages stay hidden until
    // showMessage(true).
    m_icon->setVisible(m_messageValid && m_messageShown);
}

void MessageDecorator::resizeEvent(QResizeEvent*)
{
    if (m_decorated) {
        const QSize inner = m_decorated->size();
        m_decorated->move((width() - inner.width()) / 2, (height() - inner.height()) / 2);
    }
    placeIcon();
}

void MessageDecorator::placeIcon()
{
    // The badge is as wide as its text needs, but no wider than the decorator unless that is
    // narrower than kBadgeSize.
    const int badgeWidth = qMin(m_icon->widthFor(m_icon->message()), qMax(kBadgeSize, width()));
    m_icon->setGeometry(width() - badgeWidth, 0, badgeWidth, kBadgeSize);
    // The decorated widget became a child after the badge did and would otherwise be stacked above
    // it.
    m_icon->raise();
}
