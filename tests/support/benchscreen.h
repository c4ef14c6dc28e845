// The screen a benchmark of what the user sees draws on: an Xvfb of its own,
// so that figures include the trip to an X server as on a desk. Made before
// the QApplication, which then connects to it. QT_QPA_PLATFORM=offscreen
// given from outside keeps Qt's offscreen platform instead (the second
// figure, without an X server).
#ifndef BENCHSCREEN_H
#define BENCHSCREEN_H

#include <QByteArray>
#include <QSize>
#include <QString>

#include <sys/types.h>

class BenchScreen
{
public:
    enum Choice { XvfbUnlessOffscreen, XvfbAlways };

    // An Xvfb's screen has the given size.
    explicit BenchScreen(Choice choice = XvfbUnlessOffscreen, const QSize& size = QSize(1920, 1080));
    ~BenchScreen();
    BenchScreen(const BenchScreen&) = delete;
    BenchScreen& operator=(const BenchScreen&) = delete;

    // False when the Xvfb could not be started; error() says why, and the
    // constructor has said it on the error output.
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    // ":93" while an Xvfb of ours runs, empty offscreen.
    QString display() const { return m_display; }
    // For the figures' headline: "Xvfb :93" or "offscreen".
    QString name() const;

private:
    bool startXvfb();

    pid_t m_xvfb = -1;
    QByteArray m_runtimeDir;   // made for Qt when the environment gave none
    QSize m_size;
    QString m_display;
    QString m_error;
    bool m_ok = false;
};

#endif
