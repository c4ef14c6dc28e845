#ifndef MESSAGEDECORATOR_H
#define MESSAGEDECORATOR_H

#include "trellis_qt5_global.h"

#include <QWidget>

class MessageIconWidget;

// Wraps a widget and shows a small red badge with a short text or a count
// over its top-right corner. The decorated widget becomes the decorator's
// child and keeps its own size, centred.
class TRELLIS_QT5_EXPORT MessageDecorator : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxWholeCount = 99;

    MessageDecorator(QWidget* decorated, QWidget* parent = nullptr);

    QWidget* decoratedObject();

    void setMessage(const QString& text);
    // Counts of 0 and below hide the badge; their text is kept. Counts up
    // to MaxWholeCount show whole, larger ones as "99+": a rising count
    // never reads smaller than one shown before.
    void setMessage(int n);
    void showMessage(bool show);
    void setMessageValid(bool valid);

    MessageIconWidget* messageIcon() const { return m_icon; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateIconVisibility();
    // The badge in the top-right corner, as wide as its text needs.
    void placeIcon();

    MessageIconWidget* m_icon = nullptr;
    QWidget* m_decorated = nullptr;
    bool m_messageValid = false;
    bool m_messageShown = true;
};

#endif
