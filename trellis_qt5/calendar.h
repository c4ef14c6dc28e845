#ifndef CALENDAR_H
#define CALENDAR_H

#include "calendarrules.h"
#include "trellis_qt5_global.h"

#include <QDateTime>
#include <QWidget>

class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimeEdit;

// A month calendar with a day, a month and a year view, paged by arrows,
// limited to the years 1989 to 2048; optionally with a time edit below.
class TRELLIS_QT5_EXPORT Calendar : public QWidget
{
    Q_OBJECT

public:
    Calendar(bool withTime, QWidget* parent = nullptr);
    ~Calendar() override;

    // Weekday, 0 Sunday .. 6 Saturday (-1 for a month outside 1..12).
    int ReturnWeekDay(unsigned int year, unsigned int month, unsigned int day) const;
    // 0 for a month outside 1..12.
    int CountDaysOfMonth(unsigned int year, unsigned int month) const;

    // False, with nothing changed, for a year outside the range.
    bool SetCurSelDateTime(QDateTime& dt);
    // False when no day is selected or the selected day does not exist in
    // the shown month; dt is then left as it was.
    bool GetCurSelDateTime(QDateTime& dt);

public slots:
    void btnLeftArrowClicked();
    void btnRightArrowClicked();
    void btnViewSwitchClicked();
    void monthViewClicked(int row, int column);
    void yearViewClicked(int row, int column);
    void dayViewClicked(int row, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

    void InitViews();
    void updateDayView();
    void updateYearView();
    void adjustTableItem();

private:
    QTableWidget* createTable(const char* objectName, int rows, int columns);
    int widthForDayNames() const;
    // The switch button's text for the current view.
    void showSwitchText();
    void showStep();
    // The highlighted day moved, by key or by mouse.
    void dayCellMoved(int row, int column);

    bool m_withTime;
    QPushButton* m_leftArrow = nullptr;
    QPushButton* m_viewSwitch = nullptr;
    QPushButton* m_rightArrow = nullptr;
    QStackedWidget* m_viewStack = nullptr;
    QTableWidget* m_dayTable = nullptr;
    QTableWidget* m_monthTable = nullptr;
    QTableWidget* m_yearTable = nullptr;
    QTimeEdit* m_timeEdit = nullptr;
    CalendarRules m_rules;
};

#endif
