#ifndef LKTOOLBARLIVE_H
#define LKTOOLBARLIVE_H

#include "iclientuielement.h"
#include "viewbarcommon.h"

#include <QBoxLayout>
#include <QList>
#include <QWidget>

class QPushButton;
class QSlider;

// The Live bar: carousel, image size, the twelve screen layouts, snapshot,
// closing and opening all videos, pan-tilt-zoom with a speed, full screen.
// Every button reports to the logic; the logic answers with the layout in
// use and the image-size state.
class LkToolBarLive : public QWidget, public IClientUiElement
{
    Q_OBJECT

public:
    explicit LkToolBarLive(QWidget* parent = nullptr);
    ~LkToolBarLive() override;

    void setNotify(const LK::_NOTIFY_PARAM* param) override;
    // 0 to 11 checks that layout's button; any other code checks none.
    void setLayoutCode(int code);
    // Non-zero: Stretch checked, Normal not; zero the reverse.
    void setImageSizeState(int value);

    int ptzSpeed() const { return m_ptzSpeed; }
    QList<QPushButton*> layoutButtons() const { return m_layoutButtons; }

public slots:
    void btnViewCarouselClicked();
    void btnImgSizeNormalCliked();
    void btnImgSizeStretchClicked();
    void btnimgSize_1XClicked();
    void btnimgSize_2XClicked();
    void btnimgSize_3XClicked();
    void btnSnapShotCaptureClicked();
    void btnVideo_DisableClicked();
    void ptz_LeftUpPressed();
    void ptz_LeftUpRelease();
    void ptz_UpPressed();
    void ptz_UpRelease();
    void ptz_RightUpPressed();
    void ptz_RightUpRelease();
    void ptz_LeftPressed();
    void ptz_LeftRelease();
    void ptz_RightPressed();
    void ptz_RightRelease();
    void ptz_LeftDownPressed();
    void ptz_LeftDownRelease();
    void ptz_DownPressed();
    void ptz_DownRelease();
    void ptz_RightDownPressed();
    void ptz_RightDownRelease();
    void ptz_ZoomInPressed();
    void ptz_ZoomInRelease();
    void ptz_ZoomOutPressed();
    void ptz_ZoomOutRelease();
    void ptz_FocusFarPressed();
    void ptz_FocusFarRelease();
    void ptz_FocusNearPressed();
    void ptz_FocusNearRelease();
    void ptz_IrisOpenPressed();
    void ptz_IrisOpenRelease();
    void ptz_IrisClosePressed();
    void ptz_IrisCloseRelease();
    void ptzSliderMove(int value);
    void btnFullScreenClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildViewOption(QBoxLayout* bar);
    void buildImageSize(QBoxLayout* bar);
    void buildLayout(QBoxLayout* bar);
    void buildVideo(QBoxLayout* bar);
    void buildPtz(QBoxLayout* bar);
    void buildAdvanced(QBoxLayout* bar);
    void sendPtz(int action, int code);

    ViewBarCommon m_view{this, this};
    QList<QPushButton*> m_layoutButtons;
    QPushButton* m_checkedLayout = nullptr;
    int m_ptzSpeed = 2;
    QPushButton* m_closeAll = nullptr;
    QSlider* m_speed = nullptr;
};

#endif
