#ifndef TIMESELECTHANDLE_H
#define TIMESELECTHANDLE_H

#include <QDateTime>
#include <QPoint>
#include <QWidget>

// One end of a time line's selection: a bracket the user drags. It reports
// the drag; the time line moves it and keeps its time.
class TimeSelectHandle : public QWidget
{
    Q_OBJECT
public:
    TimeSelectHandle(bool isLeft, QWidget* parent);

    bool isLeft() const { return m_isLeft; }
    bool isPressed() const { return m_pressed; }
    const QDateTime& handleTime() const { return m_time; }
    void setHandleTime(const QDateTime& dt) { m_time = dt; }

signals:
    void dragMoveStart();
    // Increments: the handle moves under the mouse between two events.
    void dragMoving(int dx, int dy);
    void dragMoveEnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A hidden handle gets no release: the drag it holds ends here.
    void hideEvent(QHideEvent* event) override;

private:
    const bool m_isLeft;
    bool m_pressed = false;
    QPoint m_pressPos;
    QDateTime m_time;
};

#endif
