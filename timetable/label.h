// A period on a day ruler: a translucent box that can be dragged along the
// ruler and deleted from its context menu.
#ifndef LABEL_H
#define LABEL_H

#include "timetable_global.h"

#include <QLabel>
#include <QString>

class QAction;
class QMenu;

class TIMETABLE_EXPORT CLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent);

    QString startTime() const { return m_startTime; }
    QString endTime() const { return m_endTime; }
    // Also sets the tool tip "start -> end".
    void setTimes(const QString& start, const QString& end);
    // The left edge the ruler snapped the last move to.
    void setSnappedLeft(int left) { m_snappedLeft = left; }

signals:
    void delSelf();
    void moveLabel(int left);
    void onRect();

public slots:
    void sendDel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString m_startTime;
    QString m_endTime;
    QMenu* m_menu;
    QAction* m_deleteAction;
    int m_pressX = 0;
    int m_pressY = 0;
    int m_snappedLeft = 0;
};

#endif
