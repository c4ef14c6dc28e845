// The week grid: seven day rulers, Monday at the top, each with its day's
// name on the left. It turns the rulers' markers into one schedule text and
// a schedule text back into markers.
#ifndef SCHEDULESET_H
#define SCHEDULESET_H

#include "timetable_global.h"

#include <QString>
#include <QWidget>

class CScale;

class TIMETABLE_EXPORT CScheduleSet : public QWidget
{
    Q_OBJECT

public:
    explicit CScheduleSet(QWidget* parent = nullptr);

    // "(0,0)" for a week without periods.
    QString weekText() const;
    // Replaces every marker by those read from text ("New" for none).
    void setWeekText(const QString& text);
    // Replaces the periods of one day (dayIndex 1 Monday ... 7 Sunday) or of
    // every day (0) by start..end; any other index changes nothing.
    void setPeriod(const QString& start, const QString& end, int dayIndex);

    // day: 0 Monday ... 6 Sunday.
    CScale* ruler(int day) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CScale* m_days[7];
};

#endif
