#ifndef TIMELINE_H
#define TIMELINE_H

#include "recordruns.h"
#include "timelinescale.h"
#include "trellis_qt5_global.h"
#include "zkrecordtypes.h"

#include <QColor>
#include <QDateTime>
#include <QLinearGradient>
#include <QWidget>

class CalendarPicker;
class QLabel;
class QPushButton;
class QTimer;
class TimeLineDataMgrBase;
class TimeSelectHandle;

Q_DECLARE_METATYPE(QLinearGradient)

// The playback time line: the moment under the centre line, ticks and time
// labels along the top, two record grooves, dragging with inertia, a play
// clock and a selectable time range.
class TRELLIS_QT5_EXPORT TimeLine : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int pixelPrecision READ pixelPrecision WRITE setPixelPrecision)
    Q_PROPERTY(QColor bkColor READ bkColor WRITE setBkColor)
    Q_PROPERTY(QColor tickMaskColor READ tickMaskColor WRITE setTickMaskColor)
    Q_PROPERTY(QLinearGradient middleLineGradient READ middleLineGradient WRITE setMiddleLineGradient)
    Q_PROPERTY(QColor dataGrooveBkColor READ dataGrooveBkColor WRITE setDataGrooveBkColor)
    Q_PROPERTY(QColor semitransparentLayerColor READ semitransparentLayerColor WRITE setSemitransparentLayerColor)
    Q_PROPERTY(QColor handleTimePanelBkColor READ handleTimePanelBkColor WRITE setHandleTimePanelBkColor)
    Q_PROPERTY(QColor handleTimePanelForegroundColor READ handleTimePanelForegroundColor WRITE setHandleTimePanelForegroundColor)

public:
    // Play step per 40-ms tick; any other value plays in real time, and
    // SpeedNone keeps the play clock from starting.
    enum TimeLineSpeed : int {
        SpeedNone = -1,
        SpeedOneEighth = 0,
        SpeedOneQuarter = 1,
        SpeedHalf = 2,
        SpeedNormal = 3,
        SpeedDouble = 4,
        SpeedFourfold = 5,
        SpeedEightfold = 6,
        SpeedSixteenfold = 7
    };
    enum TimeLineControlType : int {
        ControlStop = 1,
        ControlPause = 2,
        ControlBackward = 3,
        ControlForward = 4
    };

    // The labels' usual size; a larger font widens them.
    static constexpr int DateLabelWidth = 80;
    static constexpr int TimeLabelWidth = 110;
    static constexpr int LabelHeight = 25;

    static const long long TimeRangeMiliseconds[16];
    static const long long TimePrecision[16];

    explicit TimeLine(QWidget* parent = nullptr);
    ~TimeLine() override;

    // scale
    void setPixelPrecision_helper();
    int pixelPrecision() const;
    void setPixelPrecision(int ms);
    void adjustXOffset();
    void adjustMiddleDateTime();
    void setXOffset(long long x);
    void setMiddleDateTime_helper(const QDateTime& dt, bool byUser);
    const QDateTime& middleDateTime() const;
    QDateTime timeLineLeftTime() const;
    QDateTime timeLineRightTime() const;
    void setTimeLineDataMgr(TimeLineDataMgrBase* mgr);
    bool nextTickMarkPos(int& dx, long long& dms, const int& x, const QDateTime& dt,
                         const int& backwards);

    // movement and play
    void startInertia();
    void stopInertia();
    void setPlaySpeed(TimeLineSpeed speed);
    void setPlayControlType(TimeLineControlType type);
    TimeLineControlType playControlType() const;

    // selection
    bool isSelectMode() const;
    QDateTime timeLineLeftHandleTime() const;
    QDateTime timeLineRightHandleTime() const;
    void setTimeLineLeftHandleTime(const QDateTime& dt);
    void setTimeLineRightHandleTime(const QDateTime& dt);
    bool isDateTimeOutOfSelectedArea(const QDateTime& dt) const;
    void adjustSelectHandle();
    void adjustQuickBtn();

    QColor bkColor() const { return m_bkColor; }
    void setBkColor(const QColor& c) { m_bkColor = c; update(); }
    QColor tickMaskColor() const { return m_tickMaskColor; }
    void setTickMaskColor(const QColor& c) { m_tickMaskColor = c; update(); }
    QLinearGradient middleLineGradient() const { return m_middleLineGradient; }
    void setMiddleLineGradient(const QLinearGradient& g) { m_middleLineGradient = g; update(); }
    QColor dataGrooveBkColor() const { return m_dataGrooveBkColor; }
    void setDataGrooveBkColor(const QColor& c) { m_dataGrooveBkColor = c; update(); }
    QColor semitransparentLayerColor() const { return m_semitransparentLayerColor; }
    void setSemitransparentLayerColor(const QColor& c) { m_semitransparentLayerColor = c; update(); }
    QColor handleTimePanelBkColor() const { return m_handleTimePanelBkColor; }
    void setHandleTimePanelBkColor(const QColor& c) { m_handleTimePanelBkColor = c; update(); }
    QColor handleTimePanelForegroundColor() const { return m_handleTimePanelForegroundColor; }
    void setHandleTimePanelForegroundColor(const QColor& c) { m_handleTimePanelForegroundColor = c; update(); }

signals:
    // byUser: a jump (set, calendar, quick button, loop) rather than a
    // continuous movement (drag, coasting, border scroll, play).
    void dateTimeChanged(const QDateTime& dt, bool byUser);
    void dragMoved();
    void dragMovingStop();
    void calendarAboutToShow();
    void calendarHaveBeenHidden();

public slots:
    void updateTimeRange(int level);
    void setMiddleDateTime(const QDateTime& dt);
    void setSelectMode(bool on);
    void onTimerInertia();
    void onTimerTouchBorder();
    void onTimerPlay();
    void onSelectHandleDragMoveStart();
    void onSelectHandleDragMoveEnd();
    void onLeftSelectHandleDragMoving(int dx, int dy);
    void onRightSelectHandleDragMoving(int dx, int dy);
    void onLeftQuickBtnClicked();
    void onRightQuickBtnClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    virtual void drawTickMarks(const QRect& rect, QPainter& painter);
    virtual void drawOneTickMark(const int& x, const int& y, const QDateTime& dt, QPainter& painter);
    virtual void drawMiddleDateTime(QPainter& painter);
    virtual void drawRecordData(const QRect& rect, QPainter& painter);
    virtual void drawRecordDataPoint(int x, int y, __enumZkRecordType type, __enumZkRecordMode mode,
                                     QPen& pen, QPainter& painter);
    virtual void drawMask(const QRect& rect, QPainter& painter);
    virtual void drawDraggingTime(QPainter& painter);

    // For the drawing steps of derived time lines.
    TimeLineDataMgrBase* timeLineDataMgr() const { return m_dataMgr; }
    bool isPlayTimerActive() const;
    const TimeLineScale& scale() const { return m_scale; }
    // Shows the middle in the date and time labels.
    void setLabelTexts();
    static QPen groovePen(const QColor& colour);
    static QPen recordPen();
    // Between these, drawRecordDataPoint() gathers the points and the end
    // draws them as runs (see RecordRuns): the same pixels, far quicker.
    void beginRecordRuns(int width);
    void endRecordRuns(QPainter& painter);

private:
    // Opens the calendar picker at a global position, above it when the
    // screen ends below.
    void openCalendar(const QPoint& globalPos);
    // Puts the date and time labels beside the centre line, wide enough for
    // their texts in their fonts.
    void placeLabels();
    void drawHandlePanels(QPainter& painter, const TimeSelectHandle* handle);
    int handleLeftColumn() const;
    int handleRightEdgeColumn() const;

    TimeLineScale m_scale;
    RecordRuns m_runs;
    bool m_gathering = false;
    int m_scrollStep = 0;
    int m_lastMouseX = 0;
    int m_lastMouseY = 0;
    qint64 m_pressClock = 0;
    int m_dragDistance = 0;
    bool m_pressed = false;
    bool m_dragAnnounced = false;
    int m_inertiaSpeed = 0;
    int m_inertiaDeceleration = 1;
    QTimer* m_inertiaTimer = nullptr;
    QTimer* m_borderTimer = nullptr;
    QTimer* m_playTimer = nullptr;
    TimeLineSpeed m_playSpeed = SpeedNormal;
    TimeLineControlType m_playControlType = ControlStop;
    QLabel* m_dateLabel = nullptr;
    QLabel* m_timeLabel = nullptr;
    CalendarPicker* m_calendarPicker = nullptr;
    TimeSelectHandle* m_leftHandle = nullptr;
    TimeSelectHandle* m_rightHandle = nullptr;
    QPushButton* m_leftQuickBtn = nullptr;
    QPushButton* m_rightQuickBtn = nullptr;
    bool m_selectMode = false;
    QColor m_bkColor;
    QColor m_tickMaskColor;
    QLinearGradient m_middleLineGradient;
    QColor m_dataGrooveBkColor;
    QColor m_semitransparentLayerColor;
    QColor m_handleTimePanelBkColor;
    QColor m_handleTimePanelForegroundColor;
    TimeLineDataMgrBase* m_dataMgr = nullptr;
};

#endif
