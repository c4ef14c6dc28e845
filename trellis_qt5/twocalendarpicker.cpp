/*
 * Lays out two calendars under their labels and hands the chosen range to the host. The host fills
 * them through setDateTime; the OK button reads both back, adjusts times that local clocks skip,
 * hides the picker and emits the pair. The close button only hides it, so a cancelled choice sends
 * nothing.
 */
#include "twocalendarpicker.h"

#include "calendar.h"
#include "localmoment.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace {

// The parent owns the line, so callers need not keep the pointer.
QFrame* horizontalLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("hLine"));
    line->setFrameShape(QFrame::HLine);
    return line;
}

} // namespace

TwoCalendarPicker::TwoCalendarPicker(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("twoCalendarPicker"));
    m_startLabel = new QLabel(tr("Start time"), this);
    m_startCalendar = new Calendar(true, this);
    m_startCalendar->setObjectName(QStringLiteral("startCalendar"));
    m_endLabel = new QLabel(tr("End time"), this);
    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setProperty("buttonType", QStringLiteral("typeToolBtn"));
    m_closeBtn->setFixedSize(20, 20);
    m_endCalendar = new Calendar(true, this);
    m_endCalendar->setObjectName(QStringLiteral("endCalendar"));
    m_okBtn = new QPushButton(tr("Go to"), this);
    // 80 x 22 at least, as large as its words and the style's padding need.
    m_okBtn->setMinimumSize(80, 22);
    // A fixed policy holds the button at its size hint, or at the minimum above when that is
    // larger, instead of letting the grid stretch it.
    m_okBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QGridLayout(this);
    // Two margins of 10 and the column gap of 4 make up the 24 added to the calendar widths below:
    // calendars 200 wide give 424.
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(4);
    layout->addWidget(m_startLabel, 0, 0, Qt::AlignLeft);
    layout->addWidget(m_endLabel, 0, 1, Qt::AlignLeft);
    // Shares the cell of the end label; the opposite alignments keep the two apart.
    layout->addWidget(m_closeBtn, 0, 1, Qt::AlignRight);
    layout->addWidget(horizontalLine(this), 1, 0, 1, 2);
    layout->addWidget(m_startCalendar, 2, 0);
    layout->addWidget(m_endCalendar, 2, 1);
    layout->addWidget(horizontalLine(this), 3, 0, 1, 2);
    layout->addWidget(m_okBtn, 4, 1, Qt::AlignRight);
    // 400 x 320, wider where the calendars are.
    setFixedSize(qMax(400, 2 * m_startCalendar->width() + 24), 320);

    connect(m_closeBtn, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_okBtn, &QPushButton::clicked, this, &TwoCalendarPicker::onOkBtnClicked);
}

void TwoCalendarPicker::setDateTime(QDateTime& start, QDateTime& end)
{
    m_startCalendar->SetCurSelDateTime(start);
    m_endCalendar->SetCurSelDateTime(end);
}

void TwoCalendarPicker::onOkBtnClicked()
{
    QDateTime start;
    QDateTime end;
    // When either calendar yields no time, nothing is sent and the picker stays open for another
    // try.
    if (!m_startCalendar->GetCurSelDateTime(start) || !m_endCalendar->GetCurSelDateTime(end))
        return;
    // Times the clocks skip stand for where they went on.
    start = LocalMoment::existing(start);
    // Both ends are adjusted before the validity test, so the test applies to the very values that
    // are emitted.
    end = LocalMoment::existing(end);
    if (!start.isValid() || !end.isValid())
        return;
    // Hidden first, so that a directly connected slot runs with the picker already closed.
    hide();
    emit dateTimeCommited(start, end);
}
