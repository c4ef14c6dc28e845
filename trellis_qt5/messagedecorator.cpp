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
    m_icon->setFixedSize(kBadgeSize, kBadgeSize);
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
    updateIconVisibility();
}

void MessageDecorator::setMessage(int n)
{
    // A count is never cut to a smaller number: one the badge cannot show
    // whole reads "more than 9".
    QString text = QString("%1").arg(n);
    if (n > 9 && !m_icon->showsLegibly(text))
        text = QStringLiteral("9+");
    m_icon->setMessage(text);
    m_messageValid = n > 0;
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
    m_icon->setVisible(m_messageValid && m_messageShown);
}

void MessageDecorator::resizeEvent(QResizeEvent*)
{
    if (m_decorated) {
        const QSize inner = m_decorated->size();
        m_decorated->move((width() - inner.width()) / 2, (height() - inner.height()) / 2);
    }
    m_icon->setGeometry(width() - kBadgeSize, 0, kBadgeSize, kBadgeSize);
    m_icon->raise();
}
