/*
 * Builds the title bar, its side button and the search panel of an item, and reports what the user
 * does with them. A press on the title is caught by the event filter and sent out as clicked; the
 * checked state then changes when the owner calls setSelected. That call also shows or hides the
 * side button and the search panel.
 */
#include "toolboxitemhead.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>
#include <QVBoxLayout>

ToolBoxItemHead::ToolBoxItemHead(const QString& title, ToolBoxItemHeadButtonRole role,
                                 QWidget* parent)
    : QFrame(parent)
    , m_role(role)
{
    m_titleBtn = new QPushButton(title, this);
    m_titleBtn->setCheckable(true);
    m_titleBtn->setFixedHeight(32);
    m_titleBtn->setObjectName(QStringLiteral("headerLabel"));
    // Lets eventFilter see the title's mouse presses before the button handles them.
    m_titleBtn->installEventFilter(this);

    m_sideBtn = new QPushButton(this);
    m_sideBtn->setFixedSize(30, 30);
    m_sideBtn->setIconSize(QSize(28, 28));
    if (m_role == ToolBoxItemHeadSearchButton)
        m_sideBtn->setObjectName(QStringLiteral("searchBtn"));
    else if (m_role == ToolBoxItemHeadAddButton)
        m_sideBtn->setObjectName(QStringLiteral("addBtn"));
    // The side button sits over the right end of the title bar on purpose.
    m_sideBtn->setProperty("layoutOverlay", QVariant(true));
    // Stays hidden until setSelected(true), and for good when the role is no button, since
    // setSelected then leaves it alone.
    m_sideBtn->hide();

    m_searchPanel = new QWidget(this);
    m_searchPanel->setFixedHeight(50);
    m_searchPanel->hide();
    auto* searchLabel = new QLabel(tr("Search"), m_searchPanel);
    m_searchLine = new QLineEdit(m_searchPanel);
    m_searchLine->setObjectName(QStringLiteral("lineEdit"));
    m_searchLine->setMinimumHeight(25);
    auto* searchLayout = new QHBoxLayout(m_searchPanel);
    searchLayout->setSpacing(1);
    searchLayout->setContentsMargins(2, 2, 2, 2);
    searchLayout->addWidget(searchLabel, 0, Qt::AlignLeft);
    searchLayout->addWidget(m_searchLine);

    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_titleBtn, 0, 0);
    // Same grid cell as the title, so the button overlays it; being the later sibling, it is
    // stacked on top.
    grid->addWidget(m_sideBtn, 0, 0, Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addWidget(m_searchPanel);
    setMinimumHeight(32);

    connect(m_searchLine, &QLineEdit::textChanged, this, &ToolBoxItemHead::searchTextChanged);
    connect(m_sideBtn, &QPushButton::clicked, this, &ToolBoxItemHead::onBtnClicked);
}

void ToolBoxItemHead::setSelected(bool selected)
{
    if (m_role != ToolBoxItemHeadNoButton)
        m_sideBtn->setVisible(selected);
    // The search text survives closing; reopening shows it again.
    showSearchPanel(selected && !m_searchLine->text().isEmpty());
    // Set from code, because the swallowed mouse presses no longer toggle the button.
    m_titleBtn->setChecked(selected);
}

void ToolBoxItemHead::onBtnClicked()
{
    // isHidden tells the panel's own flag, whereas isVisible would also be false while a parent is
    // hidden. An add button skips the panel and only sends the signal.
    if (m_role == ToolBoxItemHeadSearchButton)
        showSearchPanel(m_searchPanel->isHidden());
    emit buttonClicked(m_role);
}

void ToolBoxItemHead::showSearchPanel(bool show)
{
    m_searchPanel->setVisible(show);
    // The panel's fixed height of 50 makes this 82 when shown and 32 when not.
    setMinimumHeight(32 + (show ? m_searchPanel->height() : 0));
}

bool ToolBoxItemHead::eventFilter(QObject* watched, QEvent* event)
{
    // The second press of a double click arrives as its own event type and counts as another
    // click. Returning true keeps both from the button; other events go on to the base class.
    if (watched == m_titleBtn
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)) {
        emit clicked();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
