#ifndef TWOCALENDARPICKER_H
#define TWOCALENDARPICKER_H

#include "trellis_qt5_global.h"

#include <QDateTime>
#include <QFrame>

class Calendar;
class QLabel;
class QPushButton;

// A start and an end calendar side by side that ask for a time range; "Go to"
// hands both on as they are, in whatever order.
class TRELLIS_QT5_EXPORT TwoCalendarPicker : public QFrame
{
    Q_OBJECT

public:
    explicit TwoCalendarPicker(QWidget* parent = nullptr);

    void setDateTime(QDateTime& start, QDateTime& end);

signals:
    void dateTimeCommited(QDateTime start, QDateTime end);

public slots:
    void onOkBtnClicked();

private:
    QLabel* m_startLabel = nullptr;
    Calendar* m_startCalendar = nullptr;
    QLabel* m_endLabel = nullptr;
    QPushButton* m_closeBtn = nullptr;
    Calendar* m_endCalendar = nullptr;
    QPushButton* m_okBtn = nullptr;
};

#endif
