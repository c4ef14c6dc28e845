/*
 * Shows a scrollable time axis whose current moment lies under the centre line, with record
 * colours, a selection between two handles and a calendar popup. m_scale holds the moment, the
 * scroll offset and the milliseconds per pixel, and turns times into columns. Drags, inertia,
 * playback, the calendar and the quick buttons change m_scale first, then place the handles and
 * quick buttons from it, ask for a paint and emit dateTimeChanged. After a change, the offset is
 * derived from the moment or the moment from the offset, depending on which was set. Painting
 * reads the same scale and also refreshes the two labels beside the centre line.
 */
#include "timeline.h"

#include "calendarpicker.h"
#include "localmoment.h"
#include "recordpointstyle.h"
#include "timelinedatamgrbase.h"
#include "timelinekinetics.h"
#include "timeselecthandle.h"
#include "timeselectionrules.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextOption>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

// The entries are copied one by one from TimeLineScale, so a span is changed there and follows
// here. A further level would need its own entry and a larger size in this table and the next.
const long long TimeLine::TimeRangeMiliseconds[16] = {
    TimeLineScale::SpanMs[0],  TimeLineScale::SpanMs[1],  TimeLineScale::SpanMs[2],
    TimeLineScale::SpanMs[3],  TimeLineScale::SpanMs[4],  TimeLineScale::SpanMs[5],
    TimeLineScale::SpanMs[6],  TimeLineScale::SpanMs[7],  TimeLineScale::SpanMs[8],
    TimeLineScale::SpanMs[9],  TimeLineScale::SpanMs[10], TimeLineScale::SpanMs[11],
    TimeLineScale::SpanMs[12], TimeLineScale::SpanMs[13], TimeLineScale::SpanMs[14],
    TimeLineScale::SpanMs[15]};

const long long TimeLine::TimePrecision[16] = {
    TimeLineScale::TickMs[0],  TimeLineScale::TickMs[1],  TimeLineScale::TickMs[2],
    TimeLineScale::TickMs[3],  TimeLineScale::TickMs[4],  TimeLineScale::TickMs[5],
    TimeLineScale::TickMs[6],  TimeLineScale::TickMs[7],  TimeLineScale::TickMs[8],
    TimeLineScale::TickMs[9],  TimeLineScale::TickMs[10], TimeLineScale::TickMs[11],
    TimeLineScale::TickMs[12], TimeLineScale::TickMs[13], TimeLineScale::TickMs[14],
    TimeLineScale::TickMs[15]};

namespace {

// Monotonic, so a clock change during a drag cannot fake a flick.
qint64 monotonicMs()
{
    // Started by the first call and shared by later ones, so a value means something only as a
    // difference from another, as between a press and its release.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// An unset colour property paints nothing.
QColor visible(const QColor& c)
{
    // An invalid QColor still carries the components of black, so it is swapped for a transparent
    // one before it reaches a pen or brush.
    return c.isValid() ? c : QColor(Qt::transparent);
}

int clampColumn(long long x)
{
    // Far-off ends stay far off without overflowing widget coordinates.
    constexpr long long limit = 1 << 24;
    // A column of 5000000000 does not fit an int and becomes 16777216: still far outside the
    // widget, with room left for the small sums done on it afterwards.
    return static_cast<int>(qBound(-limit, x, limit));
}

QString clockText(const QDateTime& dt)
{
    // The fields are not padded: five past nine and seven seconds reads 9:5:7.
    const QTime t = dt.time();
    return QStringLiteral("%1:%2:%3").arg(t.hour()).arg(t.minute()).arg(t.second());
}

// Width a label needs for its text with every digit at the font's widest,
// so that no date or time of the same form is ever cut or moves the label.
int labelWidthNeeded(const QLabel* label)
{
    const QFontMetricsF fm(label->font());
    QChar widest = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c) {
        if (fm.horizontalAdvance(QLatin1Char(c)) > fm.horizontalAdvance(widest))
            widest = QLatin1Char(c);
    }
    // The label's own text serves as the pattern: if 8 is the widest digit, 2024-01-15 is measured
    // as 8888-88-88. Separators keep their own width.
    QString form = label->text();
    for (QChar& c : form) {
        if (c.isDigit())
            c = widest;
    }
    // As the label lays out its text: its contents margins (which hold its
    // frame), the margin on both sides and the indent a framed label adds.
    int indent = label->indent();
    // A negative indent is QLabel's way of saying automatic: half the width of an x when there is
    // a frame, nothing otherwise.
    if (indent < 0)
        indent = label->frameWidth() > 0 ? QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const QMargins around = label->contentsMargins();
    // The advance is rounded up before the whole-pixel margins are added; 70.2 px of text cut down
    // to 70 could lose its last edge.
    return static_cast<int>(std::ceil(fm.horizontalAdvance(form))) + 2 * label->margin() + indent
           + around.left() + around.right();
}

} // namespace

// Starts at the present time. The timers, labels, popup, handles and buttons all get this widget
// as parent, which deletes them with it.
TimeLine::TimeLine(QWidget* parent)
    : QWidget(parent)
    , m_scale(QDateTime::currentDateTime())
{
    setMinimumHeight(60);

    m_inertiaTimer = new QTimer(this);
    m_inertiaTimer->setInterval(TimeLineKinetics::InertiaIntervalMs);
    connect(m_inertiaTimer, &QTimer::timeout, this, &TimeLine::onTimerInertia);
    m_borderTimer = new QTimer(this);
    m_borderTimer->setInterval(TimeSelectionRules::BorderScrollIntervalMs);
    connect(m_borderTimer, &QTimer::timeout, this, &TimeLine::onTimerTouchBorder);
    m_playTimer = new QTimer(this);
    m_playTimer->setInterval(TimeLineKinetics::PlayIntervalMs);
    connect(m_playTimer, &QTimer::timeout, this, &TimeLine::onTimerPlay);

    m_dateLabel = new QLabel(this);
    m_dateLabel->setObjectName(QStringLiteral("dateLabel"));
    m_dateLabel->setFixedWidth(DateLabelWidth);
    m_dateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_dateLabel->setMargin(5);
    m_dateLabel->installEventFilter(this);
    m_timeLabel = new QLabel(this);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setFixedWidth(TimeLabelWidth);
    m_timeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_timeLabel->setMargin(5);
    m_timeLabel->installEventFilter(this);
    // Needs both labels, as it compares and sets the text of each.
    setLabelTexts();

    m_calendarPicker = new CalendarPicker(this);
    // As a popup the picker is a window of its own although this widget owns it, which is why
    // openCalendar() places it in global coordinates.
    m_calendarPicker->setWindowFlags(Qt::Popup);
    m_calendarPicker->hide();
    // A date picked in the calendar takes the public way in, so it gets the same validity check as
    // a host's date and is announced as the user's change.
    connect(m_calendarPicker, &CalendarPicker::dateTimeCommited, this, &TimeLine::setMiddleDateTime);
    connect(m_calendarPicker, &CalendarPicker::aboutToShow, this, &TimeLine::calendarAboutToShow);
    connect(m_calendarPicker, &CalendarPicker::haveBeenHidden, this, &TimeLine::calendarHaveBeenHidden);

    m_leftHandle = new TimeSelectHandle(true, this);
    m_rightHandle = new TimeSelectHandle(false, this);
    for (TimeSelectHandle* handle : {m_leftHandle, m_rightHandle}) {
        connect(handle, &TimeSelectHandle::dragMoveStart, this,
                &TimeLine::onSelectHandleDragMoveStart);
        connect(handle, &TimeSelectHandle::dragMoveEnd, this, &TimeLine::onSelectHandleDragMoveEnd);
        handle->hide();
    }
    connect(m_leftHandle, &TimeSelectHandle::dragMoving, this,
            &TimeLine::onLeftSelectHandleDragMoving);
    connect(m_rightHandle, &TimeSelectHandle::dragMoving, this,
            &TimeLine::onRightSelectHandleDragMoving);

    m_leftQuickBtn = new QPushButton(this);
    m_leftQuickBtn->setObjectName(QStringLiteral("leftQuickBtn"));
    m_leftQuickBtn->setToolTip(tr("Left to Middle"));
    connect(m_leftQuickBtn, &QPushButton::clicked, this, &TimeLine::onLeftQuickBtnClicked);
    m_rightQuickBtn = new QPushButton(this);
    m_rightQuickBtn->setObjectName(QStringLiteral("rightQuickBtn"));
    m_rightQuickBtn->setToolTip(tr("Right to Middle"));
    connect(m_rightQuickBtn, &QPushButton::clicked, this, &TimeLine::onRightQuickBtnClicked);
    for (QPushButton* button : {m_leftQuickBtn, m_rightQuickBtn}) {
        button->setFixedSize(TimeSelectionRules::QuickButtonSize,
                             TimeSelectionRules::QuickButtonSize);
        button->setProperty("buttonType", QStringLiteral("typeIconBtn"));
        button->hide();
    }

    adjustSelectHandle();
    adjustQuickBtn();
    update();
}

TimeLine::~TimeLine()
{
    if (m_playTimer->isActive())
        m_playTimer->stop();
}

// ---- scale

void TimeLine::updateTimeRange(int level)
{
    // A level the scale turns down leaves the widget as it was, without a repaint.
    if (!m_scale.setLevel(level))
        return;
    setPixelPrecision_helper();
}

// Fits the milliseconds per pixel to the present width after a resize or a change of level. The
// offset is brought in line with the new precision before the handles and buttons, whose places
// are worked out from the scale.
void TimeLine::setPixelPrecision_helper()
{
    if (!m_scale.fitWidth(width()))
        return;
    adjustXOffset();
    adjustSelectHandle();
    adjustQuickBtn();
    repaint();
}

int TimeLine::pixelPrecision() const
{
    // The scale's value may exceed an int; it is capped at 2147483647 ms, nearly 25 days per
    // pixel, instead of wrapping.
    return static_cast<int>(qMin<long long>(m_scale.precision(), std::numeric_limits<int>::max()));
}

// A later resize or change of level asks the scale to fit the width again, so a value set here is
// not to be relied on beyond that.
void TimeLine::setPixelPrecision(int ms)
{
    m_scale.setPrecision(ms);
    adjustXOffset();
    adjustSelectHandle();
    adjustQuickBtn();
    repaint();
}

// For changes of precision: the moment under the centre line leads and the offset follows, so that
// zooming keeps the same moment in the middle.
void TimeLine::adjustXOffset()
{
    m_scale.syncXOffsetToMiddle();
}

// For scrolling: here the offset leads and the moment follows. Calling adjustXOffset() instead
// after a scroll would derive the offset from the old moment and undo the step. The change is
// announced with byUser false, during a mouse drag too.
void TimeLine::adjustMiddleDateTime()
{
    m_scale.syncMiddleToXOffset();
    emit dateTimeChanged(m_scale.middle(), false);
    update();
}

// The handles and buttons come after adjustMiddleDateTime(), since their columns depend on the new
// middle.
void TimeLine::setXOffset(long long x)
{
    m_scale.setXOffset(x);
    adjustMiddleDateTime();
    adjustSelectHandle();
    adjustQuickBtn();
}

// Shared by setMiddleDateTime() and a playback jump. The signal goes out last, so a slot that asks
// for the middle or the handles finds them already in place.
void TimeLine::setMiddleDateTime_helper(const QDateTime& dt, bool byUser)
{
    m_scale.setMiddle(dt);
    adjustSelectHandle();
    adjustQuickBtn();
    update();
    emit dateTimeChanged(m_scale.middle(), byUser);
}

// Refers to the scale's own value, which changes with the next scroll or play step; copy it to
// keep a moment.
const QDateTime& TimeLine::middleDateTime() const
{
    return m_scale.middle();
}

QDateTime TimeLine::timeLineLeftTime() const
{
    return m_scale.leftTime();
}

QDateTime TimeLine::timeLineRightTime() const
{
    return m_scale.rightTime();
}

// Only the pointer is kept and nothing here deletes the manager, so it must outlive its use or be
// replaced by null, with which the grooves are drawn empty. No paint is asked for; the new records
// show with the next one.
void TimeLine::setTimeLineDataMgr(TimeLineDataMgrBase* mgr)
{
    m_dataMgr = mgr;
}

bool TimeLine::nextTickMarkPos(int& dx, long long& dms, const int& x, const QDateTime& dt,
                               const int& backwards)
{
    // The int serves as a flag: 0 searches forwards, every other value backwards.
    return m_scale.nextTick(dx, dms, x, dt, backwards != 0, width());
}

void TimeLine::resizeEvent(QResizeEvent*)
{
    // Labels first: the next call may repaint at once, and drawOneTickMark() leaves out tick
    // labels according to where these two labels lie.
    placeLabels();
    setPixelPrecision_helper();
}

// Runs on a resize and on a font or style change of either label. The date label is already being
// watched while the constructor has yet to create the time label, hence the test for both.
void TimeLine::placeLabels()
{
    // The date ends 3 px left of the centre line and the time starts 2 px
    // right of it; each grows away from the line when its font needs more
    // than the usual width.
    if (!m_dateLabel || !m_timeLabel)
        return;
    const int m = width() / 2;
    const int dateWidth = qMax(DateLabelWidth, labelWidthNeeded(m_dateLabel));
    const int timeWidth = qMax(TimeLabelWidth, labelWidthNeeded(m_timeLabel));
    // The margin holds the text off the edges above and below too.
    const int height = std::max({LabelHeight, QFontMetrics(m_dateLabel->font()).height() + 2 * m_dateLabel->margin(),
                                 QFontMetrics(m_timeLabel->font()).height() + 2 * m_timeLabel->margin()});
    // Taller labels rise into the 4 px above them before they reach down
    // over the record grooves.
    const int top = qMax(0, 4 - (height - LabelHeight));
    // The fixed widths must change before the geometry, because setGeometry() cannot go past the
    // old ones. As for the height, labels 3 px taller than usual start at y 1; labels 10 px taller
    // start at 0 and reach 6 px further down.
    m_dateLabel->setFixedWidth(dateWidth);
    m_timeLabel->setFixedWidth(timeWidth);
    // With the centre at 400 and a date 100 px wide, the date covers columns 298 to 397 and the
    // time starts at 402, which leaves the centre line its room between them.
    m_dateLabel->setGeometry(m - 2 - dateWidth, top, dateWidth, height);
    m_timeLabel->setGeometry(m + 2, top, timeWidth, height);
}

// ---- drawing

void TimeLine::paintEvent(QPaintEvent*)
{
    // Later layers cover earlier ones: the mask dims the records, the centre line stays bright
    // above the mask, and the panels of a dragged handle lie over everything painted before them.
    QPainter painter(this);
    QRect r = rect();
    painter.fillRect(r, visible(m_bkColor));
    drawTickMarks(r, painter);
    // The top 30 px belong to the tick marks and their labels; the grooves and the mask start
    // below, so the mask never dims the ticks.
    r.setTop(r.top() + 30);
    drawRecordData(r, painter);
    drawMask(r, painter);
    drawMiddleDateTime(painter);
    drawDraggingTime(painter);
}

void TimeLine::drawTickMarks(const QRect& rect, QPainter& painter)
{
    painter.save();
    painter.setPen(visible(m_tickMaskColor));
    painter.drawLine(0, rect.top(), width(), rect.top());
    const QVector<TimeLineScale::Tick> ticks = m_scale.ticks(width());
    for (const TimeLineScale::Tick& tick : ticks)
        drawOneTickMark(tick.x, rect.top(), tick.time, painter);
    painter.restore();
}

void TimeLine::drawOneTickMark(const int& x, const int& y, const QDateTime& dt, QPainter& painter)
{
    const int level = m_scale.level();
    const TimeLineScale::TickKind kind = TimeLineScale::tickKind(level, dt);
    // Every tick gets a line whose length tells its kind, but only the labelled kind goes on to a
    // text.
    painter.drawLine(x, y, x, y + TimeLineScale::tickLength(kind));
    if (kind != TimeLineScale::LabelledTick)
        return;
    const bool dated = TimeLineScale::labelShowsDate(level);
    const QString text = dated ? dt.toString(tr("MM-dd")) : dt.toString(QStringLiteral("HH:mm"));
    const QPointF baseline = dated ? QPointF(x - 25, y + 23) : QPointF(x - 15, y + 21);
    // What the middle's labels leave of a tick label reads as another time
    // ("19" of "20:19"), so a label they would touch is left out.
    const QRectF inked = QFontMetricsF(painter.font(), painter.device()).boundingRect(text).translated(baseline);
    // A hidden label blocks nothing: while a handle is dragged both are hidden, and the tick
    // labels beneath them come back.
    for (const QLabel* label : {m_dateLabel, m_timeLabel}) {
        if (!label->isHidden() && inked.intersects(QRectF(label->geometry())))
            return;
    }
    painter.drawText(baseline, text);
}

void TimeLine::drawMiddleDateTime(QPainter& painter)
{
    painter.save();
    painter.setPen(QPen(QBrush(m_middleLineGradient), 4, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    const int m = width() / 2;
    painter.drawLine(m, 5, m, 60);
    painter.restore();
    // The labels take their text during the paint, so whatever moves the middle needs to ask only
    // for a paint and not to update them itself.
    setLabelTexts();
}

QPen TimeLine::groovePen(const QColor& colour)
{
    return QPen(QBrush(visible(colour)), RecordPointStyle::GrooveWidth, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

QPen TimeLine::recordPen()
{
    return QPen(QBrush(Qt::red), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Draws two grooves 16 px apart and colours them column by column from the data manager. With the
// rectangle starting at 30, they lie at y 34 and y 50; where neither would show, the whole search
// through the records is spared.
void TimeLine::drawRecordData(const QRect& rect, QPainter& painter)
{
    const int w = width();
    const int y0 = rect.top() + 4;
    const bool upper = RecordPointStyle::grooveShows(rect, y0);
    const bool lower = RecordPointStyle::grooveShows(rect, y0 + 16);
    if (!upper && !lower)
        return;
    painter.save();
    QPen record = recordPen();
    painter.setPen(groovePen(m_dataGrooveBkColor));
    painter.drawLine(0, y0, w, y0);
    painter.drawLine(0, y0 + 16, w, y0 + 16);
    if (!m_dataMgr) {
        painter.restore();
        return;
    }
    // Held over the range test and all column lookups, so they see the same records. A return
    // added between here and unlock() would leave the manager locked.
    m_dataMgr->lock();
    if (m_dataMgr->hasRecordInTimeRange(timeLineLeftTime(), timeLineRightTime())) {
        beginRecordRuns(w);
        const int m = w / 2;
        // Works from the centre outwards, two columns at a time: for a width of 100 the pairs are
        // 51 and 50, then 52 and 49, and so on. A column the scale has no second for is passed
        // over.
        for (int g = 0; g <= m; ++g) {
            for (const int x : {m + g + 1, m - g}) {
                unsigned int t = 0;
                if (!m_scale.secondAtColumn(x, w, t))
                    continue;
                // Set afresh for each column, so that a result cannot carry over from the column
                // before.
                __enumZkRecordType type = ZK_RECORD_TYPE_NONE;
                __enumZkRecordMode mode = ZK_RECORD_MODE_NONE;
                m_dataMgr->recordTypeAtThisTime(type, mode, t, true);
                if (upper)
                    drawRecordDataPoint(x, y0, type, mode, record, painter);
                if (!lower)
                    continue;
                // The lower groove repeats what the upper one found and asks again, with the last
                // argument false, only where that was nothing. The second lookup overwrites type
                // and mode, so the upper point has to be drawn before it.
                if (type == ZK_RECORD_TYPE_NONE && mode == ZK_RECORD_MODE_NONE)
                    m_dataMgr->recordTypeAtThisTime(type, mode, t, false);
                drawRecordDataPoint(x, y0 + 16, type, mode, record, painter);
            }
        }
        endRecordRuns(painter);
    }
    painter.restore();
    m_dataMgr->unlock();
}

// From here to endRecordRuns(), drawRecordDataPoint() collects points in m_runs instead of drawing
// each one. Without the matching end the last collected points would not be painted.
void TimeLine::beginRecordRuns(int width)
{
    m_runs.begin(width);
    m_gathering = true;
}

void TimeLine::endRecordRuns(QPainter& painter)
{
    // Cleared before the fill, so that points drawn from now on go straight to the painter again.
    m_gathering = false;
    m_runs.fill(painter);
}

void TimeLine::drawRecordDataPoint(int x, int y, __enumZkRecordType type, __enumZkRecordMode mode,
                                   QPen& pen, QPainter& painter)
{
    QColor colour;
    int dy = 0;
    // A type and mode without a colour leave the groove's background showing. For the others the
    // lookup also gives dy, a shift from the groove's own line.
    if (!RecordPointStyle::lookup(type, mode, colour, dy))
        return;
    // Neighbouring columns mostly share a colour; a new brush per column
    // was a good part of a paint.
    if (pen.color() != colour)
        pen.setColor(colour);
    if (m_gathering) {
        if (m_runs.canTake(x, y + dy, colour.rgba())) {
            m_runs.add(x, y + dy, colour.rgba());
            return;
        }
        // The runs cannot take this point, so they are painted first and the point directly after
        // them, which keeps the order in which the points came.
        m_runs.fill(painter);
    }
    if (painter.pen() != pen)
        painter.setPen(pen);
    painter.drawPoint(x, y + dy);
}

void TimeLine::drawMask(const QRect& rect, QPainter& painter)
{
    if (!m_selectMode)
        return;
    painter.save();
    const QColor colour = visible(m_semitransparentLayerColor);
    // The bounds are the outer edges of the handles, so both handles lie in the unmasked part.
    // They are read from the widgets, not from the times, so the handles must have been placed
    // before the paint.
    const QRect before = TimeSelectionRules::maskBefore(rect, m_leftHandle->x());
    if (!before.isEmpty())
        painter.fillRect(before, colour);
    const QRect after = TimeSelectionRules::maskAfter(rect, m_rightHandle->geometry().right());
    if (!after.isEmpty())
        painter.fillRect(after, colour);
    painter.restore();
}

void TimeLine::drawDraggingTime(QPainter& painter)
{
    for (const TimeSelectHandle* handle : {m_leftHandle, m_rightHandle}) {
        if (handle->isVisible() && handle->isPressed())
            drawHandlePanels(painter, handle);
    }
}

// Paints a small panel with the exact time above the dragged handle and a larger one beside it
// with start, end and span of the selection.
void TimeLine::drawHandlePanels(QPainter& painter, const TimeSelectHandle* handle)
{
    painter.save();
    painter.setPen(visible(m_handleTimePanelForegroundColor));
    painter.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Light));

    const int hx = handle->x();
    const int hy = handle->y();
    const QTime t = handle->handleTime().time();
    // A QRect made of two points includes both: a handle at 200, 100 gives columns 155 to 244 and
    // rows 83 to 96, a panel of 90 by 14 px.
    const QRect timePanel(QPoint(hx - 45, hy - 17), QPoint(hx + 44, hy - 4));
    painter.fillRect(timePanel, visible(m_bkColor));
    painter.drawText(QRectF(timePanel),
                     QStringLiteral("%1:%2:%3.%4")
                         .arg(t.hour())
                         .arg(t.minute())
                         .arg(t.second())
                         .arg(t.msec()),
                     QTextOption());

    // Both variants are 150 by 42 px and leave 15 px free beside the handle. Each lies on the
    // outer side of its handle, so it does not cover the selected stretch.
    const QRect info = handle->isLeft()
                           ? QRect(QPoint(hx - 165, hy - 5), QPoint(hx - 16, hy + 36))
                           : QRect(QPoint(handle->geometry().right() + 16, hy - 5),
                                   QPoint(handle->geometry().right() + 165, hy + 36));
    painter.fillRect(info, visible(m_handleTimePanelBkColor));

    const QDateTime left = m_leftHandle->handleTime();
    const QDateTime right = m_rightHandle->handleTime();
    // Split by hand instead of through a QTime, so the hours can go past 23: 3725 s reads 1:2:5
    // and 90000 s reads 25:0:0.
    const qint64 span = left.secsTo(right);
    const QString rows[3][2] = {
        {tr("Start"), clockText(left)},
        {tr("End"), clockText(right)},
        {tr("Span"), QStringLiteral("%1:%2:%3")
                         .arg(span / 3600)
                         .arg((span % 3600) / 60)
                         .arg(span % 60)}};
    for (int i = 0; i < 3; ++i) {
        const QRect row(info.left() + 3, info.top() + i * 12, info.width() - 6, 12);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, rows[i][0]);
        painter.drawText(row, Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, rows[i][1]);
    }
    painter.restore();
}

void TimeLine::setLabelTexts()
{
    const QDateTime& middle = m_scale.middle();
    // Every date and time has the same form, and placeLabels() measured that form with the widest
    // digits, so a new text needs no new layout.
    const QString date = middle.toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = middle.toString(QStringLiteral("HH:mm:ss.zzz"));
    // Only real changes, or setting them from paintEvent would paint again.
    if (m_dateLabel->text() != date)
        m_dateLabel->setText(date);
    if (m_timeLabel->text() != time)
        m_timeLabel->setText(time);
}

// ---- mouse, inertia, play

bool TimeLine::eventFilter(QObject* watched, QEvent* event)
{
    // The events are only watched and still go on to the label. The cursor is set on the timeline,
    // and the labels show it because they have none of their own.
    if (watched == m_dateLabel || watched == m_timeLabel) {
        // A style sheet may give the labels another font.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            placeLabels();
        else if (event->type() == QEvent::Enter)
            setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::Leave)
            setCursor(Qt::ArrowCursor);
        else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                openCalendar(mouse->globalPos());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TimeLine::openCalendar(const QPoint& globalPos)
{
    QPoint at = globalPos;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The popup opens downwards from the click unless it would pass the screen's lower edge. On a
    // screen 1080 high, a click at 900 with a picker of 300 moves its top up to 600.
    if (screen && screen->geometry().height() < at.y() + m_calendarPicker->height())
        at.ry() -= m_calendarPicker->height();
    QDateTime middle = m_scale.middle();
    m_calendarPicker->setDateTime(middle);
    m_calendarPicker->move(at);
    m_calendarPicker->show();
}

void TimeLine::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A press catches a line that is still gliding. The stopped timer can no longer report the end
    // of that movement, so it is reported here, before the new drag begins.
    if (m_inertiaTimer->isActive()) {
        m_inertiaTimer->stop();
        emit dragMovingStop();
    }
    m_pressed = true;
    m_dragAnnounced = false;
    m_lastMouseX = event->pos().x();
    m_lastMouseY = event->pos().y();
    m_pressClock = monotonicMs();
    event->accept();
}

void TimeLine::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        event->ignore();
        return;
    }
    // Dragging to the right brings earlier times under the centre line.
    const int step = m_lastMouseX - event->pos().x();
    // The steps are summed with their sign: 30 px out and 10 px back count as 20. Both the test
    // for a real move and the inertia speed use this net distance.
    m_dragDistance += step;
    m_scrollStep = step;
    // A pointer going from 300 to 310 gives a step of -10, so the offset falls by 10 and the
    // content follows the pointer.
    m_scale.setXOffset(m_scale.xOffset() + step);
    adjustMiddleDateTime();
    adjustSelectHandle();
    adjustQuickBtn();
    // The line follows from the first pixel, but dragMoved waits until the distance counts as a
    // move and is then sent once per press.
    if (!m_dragAnnounced && TimeLineKinetics::dragCountsAsMove(m_dragDistance)) {
        m_dragAnnounced = true;
        emit dragMoved();
    }
    m_lastMouseX = event->pos().x();
    m_lastMouseY = event->pos().y();
    event->accept();
}

void TimeLine::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Must come before the resets, since it works out the speed from m_dragDistance.
    startInertia();
    m_pressed = false;
    m_scrollStep = 0;
    m_dragDistance = 0;
    event->accept();
}

// Decides how a drag ends. The speed comes from the net distance and the time since the press; if
// it is not zero, the timer takes over and dragMovingStop waits until the glide ends. Otherwise
// the signal is sent at once, except after a press without net movement, which sends nothing.
void TimeLine::startInertia()
{
    const int speed = TimeLineKinetics::inertiaSpeed(m_dragDistance, monotonicMs() - m_pressClock);
    if (speed != 0) {
        m_inertiaSpeed = speed;
        m_inertiaTimer->start(TimeLineKinetics::InertiaIntervalMs);
    } else if (m_dragDistance != 0) {
        emit dragMovingStop();
    }
}

void TimeLine::stopInertia()
{
    // The signal belongs to a glide that was really running; calling this at rest stays silent.
    if (m_inertiaTimer->isActive()) {
        m_inertiaTimer->stop();
        emit dragMovingStop();
    }
    m_dragAnnounced = false;
}

void TimeLine::onTimerInertia()
{
    // The speed is in pixels per timer tick and is slowed before it is used. The tick on which it
    // reaches 0 moves nothing and ends the glide.
    m_inertiaSpeed = TimeLineKinetics::decelerate(m_inertiaSpeed, m_inertiaDeceleration);
    if (m_inertiaSpeed != 0) {
        m_scrollStep = m_inertiaSpeed;
        m_scale.setXOffset(m_scale.xOffset() + m_inertiaSpeed);
        adjustMiddleDateTime();
        adjustSelectHandle();
        adjustQuickBtn();
        return;
    }
    if (m_inertiaTimer->isActive()) {
        m_inertiaTimer->stop();
        emit dragMovingStop();
    }
    m_dragAnnounced = false;
}

void TimeLine::setMiddleDateTime(const QDateTime& dt)
{
    // A local time the clocks skip goes to where they went on.
    const QDateTime moment = LocalMoment::existing(dt);
    // An invalid date is logged and dropped; the middle stays where it was and no signal is sent.
    if (!moment.isValid()) {
        qDebug("setMiddleDateTime() dt:%s invalid.", dt.toString().toLatin1().constData());
        return;
    }
    setMiddleDateTime_helper(moment, true);
}

void TimeLine::setPlaySpeed(TimeLineSpeed speed)
{
    // Only stored: a running play timer uses it from its next tick. A stopped one is not started
    // by this, so set the speed before calling setPlayControlType(), which does not start the
    // timer with SpeedNone.
    m_playSpeed = speed;
}

void TimeLine::setPlayControlType(TimeLineControlType type)
{
    // Relies on ControlStop being the lowest and ControlForward the highest value of the enum;
    // anything outside is ignored and the former state kept.
    if (type < ControlStop || type > ControlForward)
        return;
    m_playControlType = type;
    if (type == ControlStop || type == ControlPause) {
        m_playTimer->stop();
        return;
    }
    if (!m_playTimer->isActive() && m_playSpeed != SpeedNone)
        m_playTimer->start(TimeLineKinetics::PlayIntervalMs);
}

TimeLine::TimeLineControlType TimeLine::playControlType() const
{
    return m_playControlType;
}

bool TimeLine::isPlayTimerActive() const
{
    return m_playTimer->isActive();
}

void TimeLine::onTimerPlay()
{
    if (m_playControlType != ControlBackward && m_playControlType != ControlForward)
        return;
    // Playback gets the selection as well as the speed and direction, so in selection mode the
    // step can depend on the two handle times.
    const TimeLineKinetics::PlayStep step = TimeLineKinetics::playStep(
        m_scale.middle(), m_playSpeed, m_playControlType == ControlBackward, m_selectMode,
        m_leftHandle->handleTime(), m_rightHandle->handleTime());
    // A jump is announced with byUser true, like a time the user picked, whereas an ordinary step
    // is announced with false. A host can tell from this when the moment did not simply run on.
    if (step.jumped) {
        setMiddleDateTime_helper(step.middle, true);
        return;
    }
    m_scale.setMiddle(step.middle);
    adjustSelectHandle();
    adjustQuickBtn();
    update();
    emit dateTimeChanged(m_scale.middle(), false);
}

// ---- selection

void TimeLine::setSelectMode(bool on)
{
    // Set first, because adjustSelectHandle() and adjustQuickBtn() do nothing while the mode is
    // off.
    m_selectMode = on;
    if (on) {
        // Puts the handles on the widget's lower edge. adjustSelectHandle() later changes only x
        // and keeps this y.
        const int top = height() - TimeSelectionRules::HandleHeight;
        for (TimeSelectHandle* handle : {m_leftHandle, m_rightHandle})
            handle->setGeometry(handle->x(), top, TimeSelectionRules::HandleWidth,
                                TimeSelectionRules::HandleHeight);
        const QDateTime& middle = m_scale.middle();
        m_leftHandle->setHandleTime(middle);
        // The first range is a fixed number of pixels turned into time: at 1000 ms per pixel each
        // one adds a second. It therefore looks equally wide at every zoom. Switching the mode on
        // again starts from this range anew.
        m_rightHandle->setHandleTime(
            middle.addMSecs(TimeSelectionRules::InitialRangePixels * m_scale.precision()));
        m_leftHandle->show();
        m_rightHandle->show();
    } else {
        m_leftHandle->hide();
        m_rightHandle->hide();
        // Has to be done here, since adjustQuickBtn() returns early once the mode is off and would
        // leave the buttons showing.
        m_leftQuickBtn->hide();
        m_rightQuickBtn->hide();
    }
    adjustSelectHandle();
    adjustQuickBtn();
    update();
}

bool TimeLine::isSelectMode() const
{
    return m_selectMode;
}

QDateTime TimeLine::timeLineLeftHandleTime() const
{
    return m_leftHandle->handleTime();
}

QDateTime TimeLine::timeLineRightHandleTime() const
{
    return m_rightHandle->handleTime();
}

void TimeLine::setTimeLineLeftHandleTime(const QDateTime& dt)
{
    // The time is taken as given. The span in the handle panel and isDateTimeOutOfSelectedArea()
    // count on the left time being no later than the right one, which is up to the caller.
    m_leftHandle->setHandleTime(dt);
    adjustSelectHandle();
    update();
}

void TimeLine::setTimeLineRightHandleTime(const QDateTime& dt)
{
    m_rightHandle->setHandleTime(dt);
    adjustSelectHandle();
    update();
}

bool TimeLine::isDateTimeOutOfSelectedArea(const QDateTime& dt) const
{
    // Both ends belong to the selection, so a time equal to either handle's is inside. Without
    // selection mode no time counts as outside.
    return m_selectMode
           && (dt > m_rightHandle->handleTime() || dt < m_leftHandle->handleTime());
}

int TimeLine::handleLeftColumn() const
{
    return clampColumn(m_scale.columnOf(m_leftHandle->handleTime(), width()));
}

int TimeLine::handleRightEdgeColumn() const
{
    // The column of the end time is the first one outside the selection. With the handle times at
    // columns 100 and 160, the left handle starts at 100 and the right one ends at 159, which
    // makes 60 columns.
    return clampColumn(m_scale.columnOf(m_rightHandle->handleTime(), width()) - 1);
}

// Places the handles from their times, which stay fixed while the line scrolls or zooms. The left
// handle marks its time with its left edge and the right one with its right edge: one 10 px wide
// that ends at 159 stands at x 150.
void TimeLine::adjustSelectHandle()
{
    if (!m_selectMode)
        return;
    m_leftHandle->move(handleLeftColumn(), m_leftHandle->y());
    m_rightHandle->move(handleRightEdgeColumn() - m_rightHandle->width() + 1, m_rightHandle->y());
}

void TimeLine::adjustQuickBtn()
{
    if (!m_selectMode)
        return;
    // Worked out from where the handles stand now, so callers run adjustSelectHandle() first. A
    // null rectangle means there is no place for the button, and it is hidden.
    const QRect left = TimeSelectionRules::leftQuickButton(m_leftHandle->x(), width());
    const QRect right = TimeSelectionRules::rightQuickButton(m_rightHandle->x(), width());
    const std::pair<QPushButton*, QRect> places[] = {{m_leftQuickBtn, left},
                                                     {m_rightQuickBtn, right}};
    for (const auto& place : places) {
        if (place.second.isNull()) {
            place.first->hide();
        } else {
            place.first->move(place.second.topLeft());
            place.first->show();
        }
    }
}

void TimeLine::onLeftQuickBtnClicked()
{
    // Scrolls the line until the handle's time is under the centre; the selection itself keeps its
    // times.
    m_scale.setMiddle(m_leftHandle->handleTime());
    adjustSelectHandle();
    adjustQuickBtn();
    update();
    emit dateTimeChanged(m_scale.middle(), true);
}

void TimeLine::onRightQuickBtnClicked()
{
    m_scale.setMiddle(m_rightHandle->handleTime());
    adjustSelectHandle();
    adjustQuickBtn();
    update();
    emit dateTimeChanged(m_scale.middle(), true);
}

void TimeLine::onSelectHandleDragMoveStart()
{
    // The dragged handle shows its own time, so the middle's labels make way for it until
    // onSelectHandleDragMoveEnd().
    m_dateLabel->hide();
    m_timeLabel->hide();
    update();
}

void TimeLine::onSelectHandleDragMoveEnd()
{
    m_dateLabel->show();
    m_timeLabel->show();
    // A drag may end while the handle is still at the border; without this the line would go on
    // scrolling after the release.
    m_borderTimer->stop();
    update();
}

void TimeLine::onLeftSelectHandleDragMoving(int dx, int dy)
{
    switch (TimeSelectionRules::leftHandleDrag(m_leftHandle->x(), dx,
                                               m_rightHandle->geometry().right())) {
    case TimeSelectionRules::ScrollEarlier:
        // At the border the line scrolls instead of the handle moving. The handle keeps its time,
        // so as earlier times come in it is carried away from the edge and there is room to drag
        // it on.
        m_scrollStep = -TimeSelectionRules::BorderScrollPixels;
        m_borderTimer->start(TimeSelectionRules::BorderScrollIntervalMs);
        break;
    case TimeSelectionRules::MoveHandle:
        m_borderTimer->stop();
        m_leftHandle->move(m_leftHandle->x() + dx, m_leftHandle->y() + dy);
        // The time moves by the same pixels as the widget: 3 px at 2000 ms each add 6 s, and a
        // negative dx takes time away. Adding to the old time, rather than reading it back from
        // the column, keeps the part finer than a pixel.
        m_leftHandle->setHandleTime(m_leftHandle->handleTime().addMSecs(dx * m_scale.precision()));
        update();
        break;
    // A refused step changes neither the handle nor its time, and leaves a border scroll that is
    // under way running.
    default:
        break;
    }
}

void TimeLine::onRightSelectHandleDragMoving(int dx, int dy)
{
    // The mirror of the left handle: the limits are the left handle's x and the widget's width,
    // and the scroll step is positive, towards later times.
    switch (TimeSelectionRules::rightHandleDrag(m_rightHandle->geometry().right(), dx,
                                                m_leftHandle->x(), width())) {
    case TimeSelectionRules::ScrollLater:
        m_scrollStep = TimeSelectionRules::BorderScrollPixels;
        m_borderTimer->start(TimeSelectionRules::BorderScrollIntervalMs);
        break;
    case TimeSelectionRules::MoveHandle:
        m_borderTimer->stop();
        m_rightHandle->move(m_rightHandle->x() + dx, m_rightHandle->y() + dy);
        m_rightHandle->setHandleTime(
            m_rightHandle->handleTime().addMSecs(dx * m_scale.precision()));
        update();
        break;
    default:
        break;
    }
}

void TimeLine::onTimerTouchBorder()
{
    // The sign of m_scrollStep, set by the handle's drag slot, gives the direction. The scroll
    // repeats until the handle moves freely again or its drag ends.
    m_scale.setXOffset(m_scale.xOffset() + m_scrollStep);
    adjustMiddleDateTime();
    adjustSelectHandle();
    adjustQuickBtn();
}
