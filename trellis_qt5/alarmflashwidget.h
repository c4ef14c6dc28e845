// A round red alarm lamp that blinks with separate lit and dark times. All
// lamps of the process count their time on one shared counter.
#ifndef ALARMFLASHWIDGET_H
#define ALARMFLASHWIDGET_H

#include "trellis_qt5_global.h"

#include <QBrush>
#include <QWidget>

class QTimer;

class TRELLIS_QT5_EXPORT AlarmFlashWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AlarmFlashWidget(QWidget* parent = nullptr);

    // Zero for either keeps both times as they were.
    void startFlash(unsigned int litTime, unsigned int darkTime);
    void stopFlash();

    bool isLit() const { return m_lit; }
    unsigned int litTime() const { return m_litTime; }
    unsigned int darkTime() const { return m_darkTime; }

protected slots:
    void onTimer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned int m_litTime = 500;
    unsigned int m_darkTime = 500;
    QBrush m_brush;
    bool m_lit = false;
    QTimer* m_timer;
};

#endif
