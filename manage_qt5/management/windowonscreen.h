// A window whose content grows (a wizard's next page needing more room) is
// not moved by its window system: its far edge, and the buttons along it,
// would leave the screen. This keeps such a window on the screen it is on.
#ifndef WINDOWONSCREEN_H
#define WINDOWONSCREEN_H

#include <QObject>
#include <QRect>

class QWidget;

class WindowOnScreen : public QObject
{
    Q_OBJECT

public:
    // From now on, whenever window grows, it moves as far as it must to lie
    // within its screen's free area. The window owns what watches it.
    static void keep(QWidget* window);
    // Every window the application shows from now on is kept so, from its
    // first showing: one that opens larger than the free area is made as
    // small as its layout lets it (content in a scroll area then scrolls).
    static void keepEveryWindow();
    // Where a window's frame goes within the screen's free area: moved as
    // little as it can be; one larger than the area keeps its top left
    // corner (and its title bar) on the screen.
    static QRect fitted(const QRect& frame, const QRect& room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowOnScreen(QWidget* window);
    void fit();
    static bool ownWindow(const QWidget* widget);

    // Null for the one that watches the whole application.
    QWidget* m_window;
};

#endif
