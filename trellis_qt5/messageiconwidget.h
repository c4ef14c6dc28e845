#ifndef MESSAGEICONWIDGET_H
#define MESSAGEICONWIDGET_H

#include "trellis_qt5_global.h"

#include <QWidget>

// The red round badge with a short text in white. A text too wide for the
// round badge at a readable size makes it a wider pill with round ends; the
// text is drawn smaller where it must, never cut.
class TRELLIS_QT5_EXPORT MessageIconWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BadgeSize = 16;
    // Below this a badge text is hard to read (unless the widget's own font
    // is smaller still).
    static constexpr int LegiblePixelSize = 8;

    explicit MessageIconWidget(QWidget* parent = nullptr);

    void setMessage(const QString& text);
    QString message() const { return m_text; }

    // The font the text is drawn in at the badge's present width: the
    // widget's own where the text fits beside the round badge's left edge,
    // else the largest that fits across it.
    QFont fittingFont(const QString& text) const;
    // The width the badge needs for a text: BadgeSize where the round badge
    // shows it at a readable size, else as wide as the text in a font of
    // the badge's height.
    int widthFor(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the text fits in the widget's font from where a single
    // character starts.
    bool fitsInOwnFont(const QString& text) const;
    // The largest font up to the widget's own for a text across a room
    // of that width, one line of the badge's height.
    QFont fontAcross(const QString& text, int room) const;

    QString m_text;
};

#endif
