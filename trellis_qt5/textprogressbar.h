// A progress bar with a caller's caption over it. While a caption is set the
// bar's own text (its percentage) is not drawn, and the caption is white
// wherever white reads on what the style drew beneath it, black elsewhere.
#ifndef TEXTPROGRESSBAR_H
#define TEXTPROGRESSBAR_H

#include "trellis_qt5_global.h"

#include <QProgressBar>

class QStyleOptionProgressBar;

class TRELLIS_QT5_EXPORT TextProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit TextProgressBar(QWidget* parent = nullptr);

    void setMyText(const QString& text);

protected:
    // The caption.
    QString text();
    void paintEvent(QPaintEvent* event) override;

private:
    // The filled part of the bar as the style draws it.
    QRect filledRect(const QStyleOptionProgressBar& option) const;

    QString m_caption;
};

#endif
