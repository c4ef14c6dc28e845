/*
 * Puts two small buttons on each inserted tab, turns presses on them into signals, and reports a
 * tab's height even while the bar is empty. tabInserted() makes the bar the buttons' event filter;
 * eventFilter() tells them apart by object name and looks up the tab by position at the time of
 * the press, so no index goes stale when tabs move or close. Closing or detaching is left to
 * whoever receives the signals.
 */
#include "tabbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyleOptionTab>
#include <QVariant>

namespace {

QPushButton* makeTabButton(const char* objectName, const QString& tip, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setProperty("buttonType", QStringLiteral("typeToolBtn"));
    button->setToolTip(tip);
    button->setFixedSize(16, 16);
    return button;
}

} // namespace

TabBar::TabBar(QWidget* parent)
    : QTabBar(parent)
{
}

void TabBar::tabInserted(int index)
{
    auto* container = new QWidget(this);
    auto* layout = new QHBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* independent = makeTabButton("independentBtn", tr("Independent Window"), container);
    QPushButton* close = makeTabButton("closeTabBtn", tr("Close Tab"), container);
    layout->addWidget(independent);
    layout->addWidget(close);
    independent->installEventFilter(this);
    close->installEventFilter(this);
    setTabButton(index, QTabBar::RightSide, container);
    // Takes up the tab's data with the container's address as a number.
    setTabData(index, QVariant::fromValue(static_cast<qint64>(reinterpret_cast<quintptr>(container))));
    QTabBar::tabInserted(index);
}

void TabBar::tabRemoved(int index)
{
    QTabBar::tabRemoved(index);
}

void TabBar::tabLayoutChange()
{
    // Remembers the last real height, which tabHeight() goes on giving once the bar is empty.
    if (count() > 0)
        m_tabHeight = tabRect(0).height();
    QTabBar::tabLayoutChange();
    emit tabLayoutChanged();
}

int TabBar::tabHeight() const
{
    if (m_tabHeight > 0)
        return m_tabHeight;
    // As a tab with a line of text and the two 16-pixel buttons would be.
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = shape();
    option.text = QStringLiteral("X");
    const int vertical = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize contents(fontMetrics().horizontalAdvance(option.text), qMax(fontMetrics().height(), 16) + vertical);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).height();
}

QSize TabBar::sizeHint() const
{
    // Width 0 but a tab's full height, so an empty bar does not collapse in its layout.
    return count() > 0 ? QTabBar::sizeHint() : QSize(0, tabHeight());
}

QSize TabBar::minimumSizeHint() const
{
    return count() > 0 ? QTabBar::minimumSizeHint() : QSize(0, tabHeight());
}

int TabBar::tabOfButton(QWidget* button) const
{
    // The button sits inside the container, not directly in the bar, so its corner is mapped
    // through global coordinates. Gives -1 where no tab lies.
    return tabAt(mapFromGlobal(button->mapToGlobal(QPoint(0, 0))));
}

bool TabBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* button = static_cast<QWidget*>(watched);
        const bool independent = watched->objectName() == QLatin1String("independentBtn");
        const bool close = watched->objectName() == QLatin1String("closeTabBtn");
        if (independent || close) {
            const int tab = tabOfButton(button);
            if (tab != -1) {
                if (independent)
                    emit tabIndependentRequested(tab);
                else
                    emit tabCloseRequested(tab);
                // The button never sees the press, so the request goes out on press, not on click.
                return true;
            }
        }
    }
    return QTabBar::eventFilter(watched, event);
}
