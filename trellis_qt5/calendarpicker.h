#ifndef CALENDARPICKER_H
#define CALENDARPICKER_H

#include "trellis_qt5_global.h"

#include <QDateTime>
#include <QFrame>

class Calendar;
class QLabel;
class QPushButton;

// A small frame around a calendar with a time edit that asks for one moment;
// "Go to" hands it on.
class TRELLIS_QT5_EXPORT CalendarPicker : public QFrame
{
    Q_OBJECT

public:
    explicit CalendarPicker(QWidget* parent = nullptr);

    // A year outside the calendar's range leaves it unchanged.
    void setDateTime(QDateTime& dt);

signals:
    void aboutToShow();
    void haveBeenHidden();
    void dateTimeCommited(QDateTime dt);

public slots:
    void onOkBtnClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QPushButton* m_closeBtn = nullptr;
    Calendar* m_calendar = nullptr;
    QPushButton* m_okBtn = nullptr;
};

#endif
