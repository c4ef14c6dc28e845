#ifndef EXPANDERHEADER_H
#define EXPANDERHEADER_H

#include "indicatorlabel.h"

#include <QFrame>
#include <QLinearGradient>

class QLabel;

// The 30-pixel bar of an expander: icon, title and chevron over a gradient
// that has a normal and a setting scheme, each lighter under the pointer.
class ExpanderHeader : public QFrame
{
    Q_OBJECT

public:
    ExpanderHeader(QString iconName, QString title, QWidget* parent = nullptr);

    // 0 normal, 1 setting; repaints only on a change.
    void setState(int state);
    void setIndicatorDirection(IndicatorLabel::IndicatorDirection direction);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    IndicatorLabel* m_indicator = nullptr;
    int m_state = 0;
    bool m_hovered = false;
    QLinearGradient m_normal;
    QLinearGradient m_normalHover;
    QLinearGradient m_setting;
    QLinearGradient m_settingHover;
};

#endif
