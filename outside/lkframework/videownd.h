#ifndef VIDEOWND_H
#define VIDEOWND_H

#include "autohidesupportwidget.h"
#include "ichild.h"

#include <QStringList>
#include <QVariantList>

struct __tagZkDeviceParam;
struct __tagZkChannelParam;

// The play view's video window. This stand-in decodes nothing: playing, it
// paints a frame naming the camera; otherwise its information text or an
// idle frame. It keeps every call it was asked, so that a host's tests can
// read them, also after the window is gone (journal()).
class LKPLAYVIEW_EXPORT VideoWnd : public AutoHideSupportWidget, public IChild
{
    Q_OBJECT

public:
    enum InfoType : int {
        INFO_NONE = 0,
        INFO_CHANNEL_DISABLED = 19
    };

    VideoWnd(bool embedded, QWidget* parent = nullptr);
    ~VideoWnd() override;

    void setTab(LK::TabType tab) override;

    // Plays the channel of the device. The records are read during the call
    // only. 0 when playing, -1 when a record is missing (nothing plays then).
    int startRealPlay(__tagZkDeviceParam* device, int playMode, __tagZkChannelParam* channel);
    // Shows the information text instead of video; any video stops.
    void showInfoText(InfoType type);
    // Stops any video and any text; harmless when idle.
    void autoStop();

    bool isPlaying() const { return m_playing; }
    QString cameraName() const { return m_cameraName; }
    InfoType infoType() const { return m_infoType; }
    LK::TabType tab() const { return m_tab; }
    // What the window paints now, in words; empty when idle.
    QString shownText() const;

    QStringList calls() const { return m_calls; }
    // Calls of every video window of the process, oldest first, each as
    // in calls(); construction and destruction included.
    static QStringList journal();
    static void clearJournal();

    static QString infoText(InfoType type);

    // The texts the window paints, each a map of "text", "rect", "font" and
    // "flags" as drawn: the name (or information text) and the note under it.
    Q_INVOKABLE QVariantList paintedTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void record(const QString& call);
    QFont nameFont() const;
    QRect frameRect() const;
    QString noteText() const;
    void followTexts();

    bool m_playing = false;
    QString m_cameraName;
    QString m_deviceName;
    InfoType m_infoType = INFO_NONE;
    LK::TabType m_tab = LK::TAB_NONE;
    QStringList m_calls;
};

#endif
