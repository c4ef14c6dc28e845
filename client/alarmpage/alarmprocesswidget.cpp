/*
 * Builds a frame with a header, holding the title and a collapse button, above a row of status
 * choices, a text field and two buttons. The collapse button's checked state is the panel's
 * collapsed state: each toggle goes to onMinBtnToggled, which moves the button, changes its tip
 * and shows or hides the row.
 */
#include "alarmprocesswidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const Qt::Alignment kExpandedAlign = Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter;    // 164
const Qt::Alignment kCollapsedAlign = Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom; // 196
} // namespace

AlarmProcessWidget::AlarmProcessWidget(QWidget* parent)
    : QFrame(parent)
{
    m_header = new QGridLayout;
    m_header->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Alarm Process"), this);
    m_minBtn = new QPushButton(this);
    m_minBtn->setObjectName("alarmProcessCollapse");
    m_minBtn->setCheckable(true);
    m_minBtn->setFixedSize(24, 13);
    m_minBtn->setIconSize(QSize(24, 13));
    m_minBtn->setStyleSheet(
        "QPushButton { border: none; image: url(:/Resources/down-arrow.png); }"
        "QPushButton:hover { image: url(:/Resources/down-arrow_hover.png); }"
        "QPushButton:checked { image: url(:/Resources/up-arrow.png); }"
        "QPushButton:checked:hover { image: url(:/Resources/up-arrow_hover.png); }");
    m_header->addWidget(title, 0, 0, Qt::AlignLeft);
    m_header->addWidget(m_minBtn, 0, 1, kExpandedAlign);
    m_header->addItem(new QSpacerItem(1, 1), 0, 2);
    // Equal stretch for title, button and spacer keeps the button in the middle third of the
    // header.
    for (int column = 0; column < 3; ++column)
        m_header->setColumnStretch(column, 1);

    m_content = new QWidget(this);
    auto* row = new QHBoxLayout(m_content);
    // The radio buttons share m_content as parent, which makes them exclusive: checking one
    // unchecks the others.
    for (const QString& text : {tr("Settled"), tr("Unsettled"), tr("Processing"), tr("Mistake"), tr("Ignore")})
        row->addWidget(new QRadioButton(text, m_content));
    row->addItem(new QSpacerItem(20, 1));
    row->addWidget(new QLabel(tr("Process Idea"), m_content));
    row->addWidget(new QLineEdit(m_content));
    for (const QString& text : {tr("OK"), tr("Reset")}) {
        auto* button = new QPushButton(text, m_content);
        button->setObjectName("normalBtn");
        // 50 x 22 at least, as large as its words where they need more.
        button->setMinimumSize(50, 22);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(button);
    }

    auto* box = new QVBoxLayout(this);
    // The header layout had no owner until here; this hands it to the frame's layout.
    box->addLayout(m_header);
    box->addWidget(m_content);

    // The selector names the class, so the border and gradient do not spread to the labels and
    // buttons inside.
    setStyleSheet("AlarmProcessWidget { border: 1px outset rgb(130, 135, 144);"
                  " border-bottom-left-radius: 10px; border-bottom-right-radius: 10px;"
                  " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(49, 59, 66),"
                  " stop:0.35 rgb(42, 49, 55), stop:0.75 rgb(24, 27, 29), stop:1 rgb(20, 22, 23)); }");

    // Connected before the button is checked: a new button is unchecked, so setChecked(true) emits
    // toggled and the slot collapses the panel. In the other order the panel would start open
    // under a checked button.
    connect(m_minBtn, &QPushButton::toggled, this, &AlarmProcessWidget::onMinBtnToggled);
    m_minBtn->setChecked(true);
}

void AlarmProcessWidget::onMinBtnToggled(bool collapsed)
{
    m_header->setAlignment(m_minBtn, collapsed ? kCollapsedAlign : kExpandedAlign);
    m_minBtn->setToolTip(collapsed ? tr("Expand") : tr("Callapse"));
    m_content->setVisible(!collapsed);
}
