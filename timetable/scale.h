// One day of a week schedule: a 24-hour ruler on which periods are dragged
// out with the mouse; each period is a CLabel marker lying on the ruler.
#ifndef SCALE_H
#define SCALE_H

#include "scalegeometry.h"
#include "scheduletext.h"
#include "timetable_global.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

class CLabel;

class TIMETABLE_EXPORT CScale : public QWidget
{
    Q_OBJECT

public:
    // day: 0 Monday ... 6 Sunday, the day of the slot numbers.
    CScale(int day, QWidget* parent = nullptr);

    int day() const { return m_day; }
    // The markers in the order they were created.
    QList<CLabel*> markers() const { return m_markers; }
    // The markers' periods in list order.
    DayPeriods periods() const;

    void clearPeriods();
    // The day text, "(s,e);(s,e)" in list order.
    QString periodText() const;
    // Adds the item "s,e" of two slot numbers as one marker, unless it is not
    // a period of one day; "0,2016" is a full day. Read periods are not joined.
    void addPeriod(const QString& item);
    void addPeriod(const SchedulePeriod& period);
    // "s,e": the slot numbers of two "hh:mm" times on this ruler's day.
    QString slotPairText(const QString& start, const QString& end) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void delLabel();
    void moveLabel(int left);
    void onRect();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ScaleGeometry geometry() const { return ScaleGeometry(width(), height()); }
    CLabel* createMarker(const QString& start, const QString& end);
    void removeMarker(CLabel* marker);

    int m_day;
    bool m_dragging = false;
    std::optional<QRect> m_band;
    QList<CLabel*> m_markers;
    QString m_pressTime;
    QString m_releaseTime;
};

#endif
