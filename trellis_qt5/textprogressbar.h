// A progress bar with a caller's caption drawn in white over it.
#ifndef TEXTPROGRESSBAR_H
#define TEXTPROGRESSBAR_H

#include "trellis_qt5_global.h"

#include <QProgressBar>

class TRELLIS_QT5_EXPORT TextProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit TextProgressBar(QWidget* parent = nullptr);

    void setMyText(const QString& text);

protected:
    // The caption; the bar's own text (its percentage) is drawn as usual.
    QString text();
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

#endif
