// For the start-up benchmarks: tells on standard output when a window has
// been painted for the first time, then closes it.
#ifndef FIRSTPAINTPROBE_H
#define FIRSTPAINTPROBE_H

#include <QObject>

class QWidget;

class FirstPaintProbe : public QObject
{
public:
    // Owned by the window, which is closed after its first paint (a dialog
    // in exec() is rejected, a last main window ends the event loop).
    explicit FirstPaintProbe(QWidget* window);

    // Installs a probe on window when the environment asks for it
    // (ORVEL_EXIT_AT_FIRST_PAINT); true when it did.
    static bool installIfAsked(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    bool m_seen = false;
};

#endif
