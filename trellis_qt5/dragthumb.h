#ifndef DRAGTHUMB_H
#define DRAGTHUMB_H

#include <QWidget>

// A 12-pixel grip strip below an expander's content.
class DragThumb : public QWidget
{
    Q_OBJECT

public:
    explicit DragThumb(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

#endif
