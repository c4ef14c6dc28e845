#ifndef MESSAGEICONWIDGET_H
#define MESSAGEICONWIDGET_H

#include "trellis_qt5_global.h"

#include <QWidget>

// The red round badge with a short text in white.
class TRELLIS_QT5_EXPORT MessageIconWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MessageIconWidget(QWidget* parent = nullptr);

    void setMessage(const QString& text);
    QString message() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

#endif
