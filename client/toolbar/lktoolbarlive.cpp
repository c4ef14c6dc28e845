/*
 * Builds the Live bar from left to right and turns its buttons into notices to the logic. View
 * modes, image sizes and commands go out through m_view, while pan-tilt-zoom goes through sendPtz
 * with the speed last set on the slider. The layout buttons have no click slot: an event filter on
 * them sends the layout code on a left release. In the other direction setNotify takes the layout
 * and image-size state and changes check marks. The builders run once, in the constructor, and
 * must fill m_layoutButtons before the filters are installed.
 */
#include "lktoolbarlive.h"

#include "lknotifyrecords.h"
#include "toolbarparts.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

using ToolBarParts::iconButton;

namespace {

// A layout's button: row and column place it in the grid, cameras feeds its tool tip, and code is
// what the logic is sent and reports back.
struct LayoutButton {
    const char* name;
    int row;
    int column;
    int cameras;
    int code;
};

// Codes do not follow the order on screen: the first row reads 0, 1, 4, 3, 2, 5, so a position
// must not serve as a code. The second row runs from 6 to 11. The camera count is the sum of the
// tiles, as in camView_1and12 with 1 + 12 = 13.
const LayoutButton kLayouts[] = {
    {"camView_1", 0, 0, 1, 0},      {"camView_2x2", 0, 1, 4, 1},    {"camView_3x2", 0, 2, 6, 4},
    {"camView_2x3", 0, 3, 6, 3},    {"camView_1and5", 0, 4, 6, 2},  {"camView_1and7", 0, 5, 8, 5},
    {"camView_3x3", 1, 0, 9, 6},    {"camView_1and12", 1, 1, 13, 7}, {"camView_4x4", 1, 2, 16, 8},
    {"camView_2and18", 1, 3, 20, 9}, {"camView_5x5", 1, 4, 25, 10},  {"camView_6x6", 1, 5, 36, 11},
};

typedef void (LkToolBarLive::*PtzSlot)();

struct PadButton {
    const char* name;
    int row;
    int column;
    PtzSlot pressed;
    PtzSlot released;
};

// toolTip holds the untranslated words; buildPtz passes them to tr() when it makes the button.
struct LensButton {
    const char* name;
    const char* toolTip;
    PtzSlot pressed;
    PtzSlot released;
};

} // namespace

LkToolBarLive::LkToolBarLive(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* bar = new QHBoxLayout(this);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(ToolBarParts::leadIn(this));
    buildViewOption(bar);
    buildImageSize(bar);
    buildLayout(bar);
    buildVideo(bar);
    buildPtz(bar);
    buildAdvanced(bar);
    bar->addStretch();
    // Must follow buildLayout, which fills the list; any earlier the loop would find no buttons
    // and a click would send no layout.
    for (QPushButton* button : m_layoutButtons)
        button->installEventFilter(this);
}

LkToolBarLive::~LkToolBarLive() = default;

void LkToolBarLive::buildViewOption(QBoxLayout* bar)
{
    QVBoxLayout* group = ToolBarParts::group(tr("View Option"), this);
    group->setSpacing(0);
    group->setContentsMargins(0, 0, 0, 0);
    QPushButton* carousel = iconButton("view_Carousel", tr("Carousel"), this);
    carousel->setFixedSize(64, 64);
    connect(carousel, &QPushButton::clicked, this, &LkToolBarLive::btnViewCarouselClicked);
    group->addWidget(carousel);
    bar->addLayout(group);
    bar->addWidget(ToolBarParts::separator(this));
}

void LkToolBarLive::buildImageSize(QBoxLayout* bar)
{
    m_view.addImageSize(bar, {tr("Image Size"), tr("Normal"), tr("Stretch"), tr("1x"), tr("2x"), tr("3x")},
                        ViewBarCommon::DefaultSpacing, this,
                        {&LkToolBarLive::btnImgSizeNormalCliked, &LkToolBarLive::btnImgSizeStretchClicked,
                         &LkToolBarLive::btnimgSize_1XClicked, &LkToolBarLive::btnimgSize_2XClicked,
                         &LkToolBarLive::btnimgSize_3XClicked});
}

void LkToolBarLive::buildLayout(QBoxLayout* bar)
{
    QVBoxLayout* group = ToolBarParts::group(tr("Layout"), this);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    for (const LayoutButton& l : kLayouts) {
        QPushButton* button = iconButton(l.name, QString(), this);
        button->setFixedSize(30, 30);
        // Checkable, to show the layout in use. The buttons form no exclusive group, so
        // eventFilter and setLayoutCode uncheck the former one themselves.
        button->setCheckable(true);
        // %n takes the camera count, so a translation can choose singular or plural: 1 for
        // camView_1, 4 for camView_2x2.
        button->setToolTip(tr("%n camera(s)", nullptr, l.cameras));
        // The code travels with the button: eventFilter reads it to send it, setLayoutCode to find
        // the button again.
        button->setProperty("layoutCode", l.code);
        grid->addWidget(button, l.row, l.column);
        m_layoutButtons.append(button);
    }
    group->addLayout(grid);
    bar->addLayout(group);
    bar->addWidget(ToolBarParts::separator(this));
}

void LkToolBarLive::buildVideo(QBoxLayout* bar)
{
    QVBoxLayout* group = ToolBarParts::group(tr("Video"), this);
    auto* row = new QHBoxLayout;
    QPushButton* snapshot = m_view.snapshotButton(tr("Snapshot"), this, &LkToolBarLive::btnSnapShotCaptureClicked);
    m_closeAll = iconButton("video_Disable", tr("CloseAll"), this);
    m_closeAll->setCheckable(true);
    QPushButton* info = iconButton("video_Info", tr("Info"), this);
    QPushButton* timeline = iconButton("video_Timeline", tr("Timeline"), this);
    for (QPushButton* button : {snapshot, m_closeAll, info, timeline}) {
        button->setFixedSize(64, 64);
        row->addWidget(button);
    }
    info->setCheckable(true);
    timeline->setCheckable(true);
    info->hide();
    timeline->hide();
    connect(m_closeAll, &QPushButton::clicked, this, &LkToolBarLive::btnVideo_DisableClicked);
    group->addLayout(row);
    bar->addLayout(group);
    bar->addWidget(ToolBarParts::separator(this));
}

void LkToolBarLive::buildPtz(QBoxLayout* bar)
{
    QVBoxLayout* group = ToolBarParts::group(tr("PTZ"), this);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->setContentsMargins(5, 0, 5, 0);

    auto* pad = new QGridLayout;
    pad->setSpacing(0);
    pad->setContentsMargins(0, 0, 0, 0);
    const PadButton padButtons[] = {
        {"ptz_leftup", 0, 0, &LkToolBarLive::ptz_LeftUpPressed, &LkToolBarLive::ptz_LeftUpRelease},
        {"ptz_up", 0, 1, &LkToolBarLive::ptz_UpPressed, &LkToolBarLive::ptz_UpRelease},
        {"ptz_rightup", 0, 2, &LkToolBarLive::ptz_RightUpPressed, &LkToolBarLive::ptz_RightUpRelease},
        {"ptz_left", 1, 0, &LkToolBarLive::ptz_LeftPressed, &LkToolBarLive::ptz_LeftRelease},
        {"ptz_right", 1, 2, &LkToolBarLive::ptz_RightPressed, &LkToolBarLive::ptz_RightRelease},
        {"ptz_leftdown", 2, 0, &LkToolBarLive::ptz_LeftDownPressed, &LkToolBarLive::ptz_LeftDownRelease},
        {"ptz_down", 2, 1, &LkToolBarLive::ptz_DownPressed, &LkToolBarLive::ptz_DownRelease},
        {"ptz_rightdown", 2, 2, &LkToolBarLive::ptz_RightDownPressed, &LkToolBarLive::ptz_RightDownRelease},
    };
    // The eight directions surround the grid's middle cell, row 1 and column 1, which stays empty.
    for (const PadButton& p : padButtons) {
        QPushButton* button = iconButton(p.name, QString(), this);
        button->setFixedSize(20, 20);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Pressed and released rather than clicked, so that the logic hears both the start and the
        // end of a hold. Qt also emits released when the pointer is dragged off the held button.
        connect(button, &QPushButton::pressed, this, p.pressed);
        connect(button, &QPushButton::released, this, p.released);
        pad->addWidget(button, p.row, p.column);
    }
    body->addLayout(pad);

    auto* column = new QVBoxLayout;
    column->setSpacing(5);
    column->setContentsMargins(15, 0, 5, 0);
    auto* speedRow = new QHBoxLayout;
    auto* speedLabel = new QLabel(tr("Speed"), this);
    speedLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // 60 x 18 at least, as large as its words where they need more.
    speedLabel->setFixedSize(speedLabel->sizeHint().expandedTo(QSize(60, 18)));
    m_speed = new QSlider(Qt::Horizontal, this);
    m_speed->setObjectName("ptzSpeed");
    m_speed->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_speed->setFixedSize(140, 18);
    m_speed->setRange(1, 7);
    // Set before the connection, so ptzSliderMove does not run for it. The value must therefore
    // equal the start value of m_ptzSpeed, 2, or the first movement would go out at another speed
    // than the slider shows.
    m_speed->setValue(2);
    connect(m_speed, &QSlider::valueChanged, this, &LkToolBarLive::ptzSliderMove);
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(m_speed);
    column->addLayout(speedRow);

    auto* lensRow = new QHBoxLayout;
    lensRow->setSpacing(5);
    // QT_TRANSLATE_NOOP only marks the words for translation under the context LkToolBarLive; the
    // tr() in the loop looks them up at run time and needs that same context.
    const LensButton lensButtons[] = {
        {"ptz_zoomin", QT_TRANSLATE_NOOP("LkToolBarLive", "Zoom in"), &LkToolBarLive::ptz_ZoomInPressed, &LkToolBarLive::ptz_ZoomInRelease},
        {"ptz_zoomout", QT_TRANSLATE_NOOP("LkToolBarLive", "Zoom out"), &LkToolBarLive::ptz_ZoomOutPressed, &LkToolBarLive::ptz_ZoomOutRelease},
        {"ptz_focusfar", QT_TRANSLATE_NOOP("LkToolBarLive", "Far focus"), &LkToolBarLive::ptz_FocusFarPressed, &LkToolBarLive::ptz_FocusFarRelease},
        {"ptz_focusnear", QT_TRANSLATE_NOOP("LkToolBarLive", "Near focus"), &LkToolBarLive::ptz_FocusNearPressed, &LkToolBarLive::ptz_FocusNearRelease},
        {"ptz_irisclose", QT_TRANSLATE_NOOP("LkToolBarLive", "Iris close"), &LkToolBarLive::ptz_IrisClosePressed, &LkToolBarLive::ptz_IrisCloseRelease},
        {"ptz_irisopen", QT_TRANSLATE_NOOP("LkToolBarLive", "Iris open"), &LkToolBarLive::ptz_IrisOpenPressed, &LkToolBarLive::ptz_IrisOpenRelease},
    };
    for (const LensButton& l : lensButtons) {
        QPushButton* button = iconButton(l.name, QString(), this);
        button->setFixedSize(35, 35);
        button->setToolTip(tr(l.toolTip));
        connect(button, &QPushButton::pressed, this, l.pressed);
        connect(button, &QPushButton::released, this, l.released);
        lensRow->addWidget(button);
    }
    column->addLayout(lensRow);
    column->addStretch();
    body->addLayout(column);
    group->addLayout(body);
    bar->addLayout(group);
    bar->addWidget(ToolBarParts::separator(this));
}

void LkToolBarLive::buildAdvanced(QBoxLayout* bar)
{
    m_view.addFullScreen(bar, tr("Advanced"), tr("FullScreen"), this, &LkToolBarLive::btnFullScreenClicked);
}

// The pan, tilt and lens slots all end here: action tells press from release, code tells which
// movement. The speed is read at the moment of sending, so moving the slider during a hold affects
// the release record, not the press already sent.
void LkToolBarLive::sendPtz(int action, int code)
{
    // The record lives on the stack, so the receiver may use the pointer only until notify
    // returns.
    const LK::PtzRecord record{action, code, m_ptzSpeed};
    notify(LK::NOTIFY_PTZ, &record);
}

void LkToolBarLive::btnViewCarouselClicked() { m_view.sendViewMode(LK::VIEW_MODE_CAROUSEL); }
// The number is the button's place in its group, counted from 0: Normal is 0, Stretch 1, and 1x to
// 3x are 2 to 4.
void LkToolBarLive::btnImgSizeNormalCliked() { m_view.sendImageSize(0); }
void LkToolBarLive::btnImgSizeStretchClicked() { m_view.sendImageSize(1); }
void LkToolBarLive::btnimgSize_1XClicked() { m_view.sendImageSize(2); }
void LkToolBarLive::btnimgSize_2XClicked() { m_view.sendImageSize(3); }
void LkToolBarLive::btnimgSize_3XClicked() { m_view.sendImageSize(4); }
void LkToolBarLive::btnSnapShotCaptureClicked() { m_view.sendCommand(LK::COMMAND_SNAPSHOT); }
void LkToolBarLive::btnFullScreenClicked() { m_view.sendViewMode(LK::VIEW_MODE_FULL_SCREEN); }

// Qt toggles a checkable button before it emits clicked, so isChecked() is already the new state.
// The first click finds it checked, sends COMMAND_CLOSE_ALL and changes the text to OpenAll, which
// is what the next click will do.
void LkToolBarLive::btnVideo_DisableClicked()
{
    if (m_closeAll->isChecked()) {
        m_closeAll->setText(tr("OpenAll"));
        m_view.sendCommand(LK::COMMAND_CLOSE_ALL);
    } else {
        m_closeAll->setText(tr("CloseAll"));
        m_view.sendCommand(LK::COMMAND_OPEN_ALL);
    }
}

void LkToolBarLive::ptz_LeftUpPressed() { sendPtz(LK::PTZ_PRESSED, 17); }
void LkToolBarLive::ptz_LeftUpRelease() { sendPtz(LK::PTZ_RELEASED, 17); }
void LkToolBarLive::ptz_UpPressed() { sendPtz(LK::PTZ_PRESSED, 13); }
void LkToolBarLive::ptz_UpRelease() { sendPtz(LK::PTZ_RELEASED, 13); }
void LkToolBarLive::ptz_RightUpPressed() { sendPtz(LK::PTZ_PRESSED, 18); }
void LkToolBarLive::ptz_RightUpRelease() { sendPtz(LK::PTZ_RELEASED, 18); }
void LkToolBarLive::ptz_LeftPressed() { sendPtz(LK::PTZ_PRESSED, 15); }
void LkToolBarLive::ptz_LeftRelease() { sendPtz(LK::PTZ_RELEASED, 15); }
void LkToolBarLive::ptz_RightPressed() { sendPtz(LK::PTZ_PRESSED, 16); }
void LkToolBarLive::ptz_RightRelease() { sendPtz(LK::PTZ_RELEASED, 16); }
void LkToolBarLive::ptz_LeftDownPressed() { sendPtz(LK::PTZ_PRESSED, 19); }
void LkToolBarLive::ptz_LeftDownRelease() { sendPtz(LK::PTZ_RELEASED, 19); }
void LkToolBarLive::ptz_DownPressed() { sendPtz(LK::PTZ_PRESSED, 14); }
void LkToolBarLive::ptz_DownRelease() { sendPtz(LK::PTZ_RELEASED, 14); }
void LkToolBarLive::ptz_RightDownPressed() { sendPtz(LK::PTZ_PRESSED, 20); }
void LkToolBarLive::ptz_RightDownRelease() { sendPtz(LK::PTZ_RELEASED, 20); }
void LkToolBarLive::ptz_ZoomInPressed() { sendPtz(LK::PTZ_PRESSED, 7); }
void LkToolBarLive::ptz_ZoomInRelease() { sendPtz(LK::PTZ_RELEASED, 7); }
void LkToolBarLive::ptz_ZoomOutPressed() { sendPtz(LK::PTZ_PRESSED, 8); }
void LkToolBarLive::ptz_ZoomOutRelease() { sendPtz(LK::PTZ_RELEASED, 8); }
void LkToolBarLive::ptz_FocusFarPressed() { sendPtz(LK::PTZ_PRESSED, 10); }
void LkToolBarLive::ptz_FocusFarRelease() { sendPtz(LK::PTZ_RELEASED, 10); }
void LkToolBarLive::ptz_FocusNearPressed() { sendPtz(LK::PTZ_PRESSED, 9); }
void LkToolBarLive::ptz_FocusNearRelease() { sendPtz(LK::PTZ_RELEASED, 9); }
void LkToolBarLive::ptz_IrisOpenPressed() { sendPtz(LK::PTZ_PRESSED, 11); }
void LkToolBarLive::ptz_IrisOpenRelease() { sendPtz(LK::PTZ_RELEASED, 11); }
void LkToolBarLive::ptz_IrisClosePressed() { sendPtz(LK::PTZ_PRESSED, 12); }
void LkToolBarLive::ptz_IrisCloseRelease() { sendPtz(LK::PTZ_RELEASED, 12); }

// Only remembers the speed; nothing is sent until the next press or release.
void LkToolBarLive::ptzSliderMove(int value)
{
    m_ptzSpeed = value;
}

// Sees the layout buttons' events before they do, and acts on a left release on an enabled one;
// the rest goes to the base class.
bool LkToolBarLive::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    // The order of the tests matters: the cast to QMouseEvent is valid only once the type is
    // known, and button must be non-null before isEnabled() is called.
    if (event->type() != QEvent::MouseButtonRelease || !button || !m_layoutButtons.contains(button)
        || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !button->isEnabled())
        return QWidget::eventFilter(watched, event);
    // Unchecks even when the same button is clicked again: its own release then toggles it back to
    // checked, where otherwise a second click would leave it unchecked.
    if (m_checkedLayout)
        m_checkedLayout->setChecked(false);
    m_checkedLayout = button;
    m_view.sendCommand(LK::COMMAND_LAYOUT, button->property("layoutCode").toInt());
    return false; // the button's own release checks it
}

// The old mark goes first, so with an unknown code m_checkedLayout stays null and eventFilter has
// nothing to uncheck. Code 4, for example, checks camView_3x2. setChecked() emits no clicked and
// makes no mouse release, so the logic's answer is not sent back to it.
void LkToolBarLive::setLayoutCode(int code)
{
    if (m_checkedLayout)
        m_checkedLayout->setChecked(false);
    m_checkedLayout = nullptr;
    for (QPushButton* button : m_layoutButtons) {
        if (button->property("layoutCode").toInt() == code) {
            button->setChecked(true);
            m_checkedLayout = button;
        }
    }
}

void LkToolBarLive::setImageSizeState(int value)
{
    m_view.setImageSizeState(value);
}

// The type decides what data points to, a ViewStateRecord or a plain int, so sender and receiver
// must agree on it. A null param or null data is ignored, as are other types.
void LkToolBarLive::setNotify(const LK::_NOTIFY_PARAM* param)
{
    if (!param || !param->data)
        return;
    if (param->type == LK::NOTIFY_VIEW_STATE)
        setLayoutCode(static_cast<const LK::ViewStateRecord*>(param->data)->layoutCode);
    else if (param->type == LK::NOTIFY_IMAGE_SIZE_STATE)
        setImageSizeState(*static_cast<const int*>(param->data));
}
