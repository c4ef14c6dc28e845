/*
 * Frames a Calendar with a time edit and reports the chosen moment when the user confirms it.
 * Confirming reads the calendar, moves a skipped local time to one that exists, hides the frame
 * and then emits the result. Showing and hiding are announced by signals of their own.
 */
#include "calendarpicker.h"

#include "calendar.h"
#include "localmoment.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>
#include <QShowEvent>

namespace {

QFrame* horizontalLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("hLine"));
    line->setFrameShape(QFrame::HLine);
    return line;
}

} // namespace

CalendarPicker::CalendarPicker(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("calendarPicker"));
    m_title = new QLabel(tr("Go to"), this);
    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setProperty("buttonType", QStringLiteral("typeToolBtn"));
    m_closeBtn->setFixedSize(20, 20);
    m_calendar = new Calendar(true, this);
    m_okBtn = new QPushButton(tr("Go to"), this);
    // 80 x 22 at least, as large as its words and the style's padding need.
    m_okBtn->setMinimumSize(80, 22);
    m_okBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QGridLayout(this);
    // The side margins of 10 are the 20 pixels added to the calendar's width below.
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(4);
    layout->addWidget(m_title, 0, 0, Qt::AlignLeft);
    // Shares the title's grid cell; the opposite alignments keep the two apart.
    layout->addWidget(m_closeBtn, 0, 0, Qt::AlignRight);
    layout->addWidget(horizontalLine(this), 1, 0);
    layout->addWidget(m_calendar, 2, 0);
    layout->addWidget(horizontalLine(this), 3, 0);
    layout->addWidget(m_okBtn, 4, 0, Qt::AlignRight);
    // 200 x 320, wider where the calendar is.
    setFixedSize(qMax(200, m_calendar->width() + 20), 320);

    connect(m_closeBtn, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_okBtn, &QPushButton::clicked, this, &CalendarPicker::onOkBtnClicked);
}

void CalendarPicker::setDateTime(QDateTime& dt)
{
    m_calendar->SetCurSelDateTime(dt);
}

void CalendarPicker::onOkBtnClicked()
{
    QDateTime dt;
    // Without a usable day the picker stays open and emits nothing.
    if (!m_calendar->GetCurSelDateTime(dt))
        return;
    // A time the clocks skip is a jump to where they went on.
    dt = LocalMoment::existing(dt);
    if (!dt.isValid())
        return;
    // Hiding first means that haveBeenHidden goes out before dateTimeCommited when the picker was
    // visible.
    hide();
    emit dateTimeCommited(dt);
}

void CalendarPicker::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Shows that come from the window system, such as restoring a minimised window, are not
    // announced.
    if (!event->spontaneous())
        emit aboutToShow();
}

void CalendarPicker::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit haveBeenHidden();
}
