/*
 * Paints the day ruler and turns mouse drags on it into CLabel markers. A press opens a pale band,
 * moves stretch it, and the release replaces it with a marker if the drag was long enough. Markers
 * signal back to be moved, joined or deleted, and those slots find their marker through sender(),
 * so a plain call to them does nothing. The list of markers keeps the order of creation, and a
 * resize places them again from their stored times.
 */
#include "scale.h"

#include "label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

CScale::CScale(int day, QWidget* parent)
    : QWidget(parent)
    , m_day(day)
{
    setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize CScale::sizeHint() const
{
    return QSize(700, 48);
}

QSize CScale::minimumSizeHint() const
{
    return QSize(200, 40);
}

DayPeriods CScale::periods() const
{
    DayPeriods result;
    result.reserve(m_markers.size());
    for (const CLabel* marker : m_markers)
        result.append({ ScheduleText::minutesOf(marker->startTime()), ScheduleText::minutesOf(marker->endTime()) });
    return result;
}

void CScale::clearPeriods()
{
    // Loops over a copy, because removeMarker() changes m_markers.
    const QList<CLabel*> markers = m_markers;
    for (CLabel* marker : markers)
        removeMarker(marker);
}

QString CScale::periodText() const
{
    return ScheduleText::dayText(m_day, periods());
}

void CScale::addPeriod(const QString& item)
{
    int start = 0;
    int end = 0;
    SchedulePeriod period;
    // An item that cannot be parsed or is not a valid period is dropped silently, and the ruler
    // stays as it was.
    if (ScheduleText::parseItem(item, &start, &end) && ScheduleText::periodOfItem(start, end, &period))
        addPeriod(period);
}

void CScale::addPeriod(const SchedulePeriod& period)
{
    // Keeps 0 <= start < end <= DayMinutes. An end at exactly DayMinutes is allowed, so a period
    // can run to midnight; an empty or reversed one is ignored.
    if (period.start < 0 || period.start >= period.end || period.end > ScheduleText::DayMinutes)
        return;
    CLabel* marker = createMarker(ScheduleText::timeText(period.start), ScheduleText::timeText(period.end));
    // A child created after its parent is already visible stays hidden until it is shown.
    marker->show();
}

QString CScale::slotPairText(const QString& start, const QString& end) const
{
    return QStringLiteral("%1,%2")
        .arg(ScheduleText::slotOf(m_day, ScheduleText::minutesOf(start)))
        .arg(ScheduleText::slotOf(m_day, ScheduleText::minutesOf(end)));
}

CLabel* CScale::createMarker(const QString& start, const QString& end)
{
    auto* marker = new CLabel(this);
    // These connections are direct within one thread, and the marker's drag code depends on
    // moveLabel() having finished when its emit returns.
    connect(marker, &CLabel::delSelf, this, &CScale::delLabel);
    connect(marker, &CLabel::moveLabel, this, &CScale::moveLabel);
    connect(marker, &CLabel::onRect, this, &CScale::onRect);
    marker->setTimes(start, end);
    // The ruler may not have its final size yet; resizeEvent() then sets the rectangle again.
    marker->setGeometry(geometry().markerRect(start, end));
    m_markers.append(marker);
    return marker;
}

void CScale::removeMarker(CLabel* marker)
{
    // Leaves the list at once, so periods() no longer counts the marker although the object lives
    // on until the event loop deletes it.
    m_markers.removeOne(marker);
    marker->hide();
    // The marker may be inside one of its own handlers (its menu); let it return first.
    marker->deleteLater();
}

void CScale::delLabel()
{
    auto* marker = qobject_cast<CLabel*>(sender());
    // The list check ignores a marker that was already removed but still exists.
    if (marker && m_markers.contains(marker))
        removeMarker(marker);
}

void CScale::moveLabel(int left)
{
    auto* marker = qobject_cast<CLabel*>(sender());
    if (!marker || !m_markers.contains(marker))
        return;
    const ScaleGeometry g = geometry();
    QString start;
    QString end;
    g.movedTimes(left, marker->width(), &start, &end);
    marker->setTimes(start, end);
    // Handed back in pixels for the marker to move to. Only its left edge snaps; the width in
    // pixels stays the same during the drag.
    marker->setSnappedLeft(g.timeToPixel(start));
}

void CScale::onRect()
{
    auto* sent = qobject_cast<CLabel*>(sender());
    // The list holds no null pointers, so a missing sender gives -1 here as well.
    const int senderIndex = m_markers.indexOf(sent);
    if (senderIndex < 0)
        return;
    // Built in the order of m_markers, so the indexes that join() returns are valid for both
    // lists.
    QVector<ScaleGeometry::Span> spans;
    spans.reserve(m_markers.size());
    for (const CLabel* marker : qAsConst(m_markers))
        spans.append({ marker->geometry(), marker->startTime(), marker->endTime() });
    const QVector<int> absorbed = ScaleGeometry::join(&spans, senderIndex);
    if (absorbed.isEmpty())
        return;
    const ScaleGeometry::Span& joined = spans.at(senderIndex);
    sent->setGeometry(joined.rect);
    sent->setTimes(joined.start, joined.end);
    // Collects the pointers before removing, since each removal shifts the later indexes. With 0
    // and 2 absorbed, removing 0 first would make index 2 point to the former marker 3.
    QList<CLabel*> gone;
    for (int index : absorbed)
        gone.append(m_markers.at(index));
    for (CLabel* marker : qAsConst(gone))
        removeMarker(marker);
}

void CScale::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    const ScaleGeometry g = geometry();
    // A press outside the drawing area also ends any drag state left over, so later moves and the
    // release are ignored.
    if (!g.inDrawingArea(event->x(), event->y())) {
        m_dragging = false;
        return;
    }
    m_dragging = true;
    m_pressTime = g.pixelToTime(event->x());
    // The band starts at the rounded time, not at the raw mouse position, so it matches the marker
    // that may follow.
    m_band = g.bandAt(m_pressTime);
    QToolTip::showText(event->globalPos(), m_pressTime, this);
    update();
}

void CScale::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton || !m_dragging || !m_band)
        return;
    const ScaleGeometry g = geometry();
    // Only the right edge follows the mouse. After a drag to the left it lies left of the start,
    // and paintEvent() normalizes the rectangle.
    m_band->setRight(g.bandRight(event->x()));
    QToolTip::showText(event->globalPos(), g.pixelToTime(event->x()), this);
    update();
}

void CScale::mouseReleaseEvent(QMouseEvent* event)
{
    // Asks for button(), because at a release buttons() no longer contains the button that was let
    // go.
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    m_releaseTime = geometry().pixelToTime(event->x());
    if (ScaleGeometry::makesMarker(m_pressTime, m_releaseTime)) {
        // A drag from 10:00 back to 08:00 has its times swapped, so a marker's start comes before
        // its end.
        const bool leftwards = ScheduleText::minutesOf(m_releaseTime) < ScheduleText::minutesOf(m_pressTime);
        CLabel* marker = leftwards ? createMarker(m_releaseTime, m_pressTime) : createMarker(m_pressTime, m_releaseTime);
        marker->show();
        // Emitted on the marker so that onRect() sees it as the sender and joins it with the
        // markers it overlaps; calling the slot directly would give it no sender.
        emit marker->onRect();
    }
    m_band.reset();
    update();
}

void CScale::paintEvent(QPaintEvent*)
{
    const ScaleGeometry g = geometry();
    QPainter painter(this);
    const QPen linePen(palette().brush(QPalette::Current, QPalette::WindowText), 1.5, Qt::SolidLine, Qt::SquareCap,
                       Qt::BevelJoin);
    const QPen textPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const int bottom = height() - 5;
    // Runs to 24 inclusive: 25 hour lines close the day on both sides, every second one has a
    // label, and quarter ticks are drawn only within the 24 hours.
    for (int hour = 0; hour <= 24; ++hour) {
        if (hour % 2 == 0) {
            painter.setPen(textPen);
            painter.drawText(g.hourLabelX(hour), 20, QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
        }
        painter.setPen(linePen);
        const int x = g.hourLineX(hour);
        painter.drawLine(x, ScaleGeometry::AreaTop, x, bottom);
        if (hour < 24)
            for (int quarter = 1; quarter <= 3; ++quarter) {
                const int tx = g.quarterTickX(hour, quarter);
                painter.drawLine(tx, g.tickTop(), tx, g.tickBottom());
            }
    }
    if (m_band) {
        painter.setPen(Qt::NoPen);
        painter.fillRect(m_band->normalized(), QColor(255, 0, 255, 50));
    }
}

void CScale::resizeEvent(QResizeEvent*)
{
    const ScaleGeometry g = geometry();
    // Starts from the times, not the old rectangles, so rounding errors do not add up over many
    // resizes.
    for (CLabel* marker : qAsConst(m_markers))
        marker->setGeometry(g.markerRect(marker->startTime(), marker->endTime()));
}
