#ifndef ALARMPROCESSWIDGET_H
#define ALARMPROCESSWIDGET_H

#include <QFrame>

class QGridLayout;
class QLineEdit;
class QPushButton;

// The collapsible panel under the alarm table where an alarm is settled.
// It starts collapsed.
class AlarmProcessWidget : public QFrame
{
    Q_OBJECT

public:
    explicit AlarmProcessWidget(QWidget* parent = nullptr);

    QPushButton* collapseButton() const { return m_minBtn; }
    QWidget* content() const { return m_content; }

public slots:
    void onMinBtnToggled(bool collapsed);

private:
    QGridLayout* m_header = nullptr;
    QPushButton* m_minBtn = nullptr;
    QWidget* m_content = nullptr;
};

#endif
