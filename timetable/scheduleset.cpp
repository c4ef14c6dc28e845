/*
 * Lays out the seven rulers beside their day names and passes periods between them and text
 * through a ScheduleWeek. The array index is the day throughout, 0 for Monday, and setPeriod()
 * alone counts days from 1.
 */
#include "scheduleset.h"

#include "scale.h"
#include "scheduletext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

CScheduleSet::CScheduleSet(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ScheduleSet"));

    const QString names[7] = { tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"),
                               tr("Friday"), tr("Saturday"), tr("Sunday") };
    QLabel* labels[7];
    for (int day = 0; day < 7; ++day)
        labels[day] = new QLabel(names[day]);
    for (int day = 0; day < 7; ++day)
        m_days[day] = new CScale(day);

    auto* labelColumn = new QVBoxLayout;
    for (QLabel* label : labels)
        labelColumn->addWidget(label);
    auto* rulerColumn = new QVBoxLayout;
    for (CScale* ruler : m_days)
        rulerColumn->addWidget(ruler);

    // Installing the layout on this widget makes it the parent of the labels and rulers, which
    // were created without one.
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(3, 0, 3, 3);
    row->addLayout(labelColumn, 0);
    // With stretch 100 against 0, extra width goes to the rulers.
    row->addLayout(rulerColumn, 100);
}

QString CScheduleSet::weekText() const
{
    ScheduleWeek week;
    for (int day = 0; day < 7; ++day)
        week.days[day] = m_days[day]->periods();
    return ScheduleText::weekText(week);
}

void CScheduleSet::setWeekText(const QString& text)
{
    ScheduleWeek week;
    ScheduleText::readWeek(text, &week);
    for (int day = 0; day < 7; ++day) {
        // Cleared even when the text holds nothing for the day, or its old markers would stay.
        m_days[day]->clearPeriods();
        for (const SchedulePeriod& period : qAsConst(week.days[day]))
            m_days[day]->addPeriod(period);
    }
}

void CScheduleSet::setPeriod(const QString& start, const QString& end, int dayIndex)
{
    if (dayIndex < 0 || dayIndex > 7)
        return;
    for (int day = 0; day < 7; ++day) {
        // With dayIndex 3 only day 2, Wednesday, passes; 0 lets all seven through.
        if (dayIndex != 0 && dayIndex - 1 != day)
            continue;
        m_days[day]->clearPeriods();
        m_days[day]->addPeriod(m_days[day]->slotPairText(start, end));
    }
}

CScale* CScheduleSet::ruler(int day) const
{
    // An index outside 0 to 6 gives null, so callers must check.
    return day >= 0 && day < 7 ? m_days[day] : nullptr;
}

void CScheduleSet::paintEvent(QPaintEvent*)
{
    // A QWidget subclass has to draw PE_Widget itself for a style sheet's background and border to
    // show.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
