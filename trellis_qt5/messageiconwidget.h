#ifndef MESSAGEICONWIDGET_H
#define MESSAGEICONWIDGET_H

#include "trellis_qt5_global.h"

#include <QWidget>

// The red round badge with a short text in white. A text too wide for the
// badge in the widget's font is drawn smaller and centred, never cut.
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

    // The font the text is drawn in: the widget's own where the text fits
    // beside the badge's left edge, else the largest that fits across it.
    QFont fittingFont(const QString& text) const;
    // Whether the text fits the badge at a readable size.
    bool showsLegibly(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the text fits in the widget's font from where a single
    // character starts.
    bool fitsInOwnFont(const QString& text) const;

    QString m_text;
};

#endif
