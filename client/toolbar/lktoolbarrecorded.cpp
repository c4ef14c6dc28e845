/*
 * Builds the Playback bar and reports its buttons to the logic. Commands, image sizes and the
 * full-screen mode go out through m_view, while export notifies directly and hands over its
 * button. The date and time editors send nothing when edited; Go reads them, settles the moment,
 * writes it back where it differs and sends a heap copy. The image-size state comes back through
 * setImageSizeState, which relies on the buttons made in the constructor.
 */
#include "lktoolbarrecorded.h"

#include "exporttasknumdecorator.h"
#include "lknotifyrecords.h"
#include "localmoment.h"
#include "toolbarparts.h"

#include <QDateEdit>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using ToolBarParts::iconButton;

using LocalMoment::wholeSeconds;

LkToolBarRecorded::LkToolBarRecorded(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    auto* bar = new QHBoxLayout(this);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    // The order of these calls is the order of the groups from left to right.
    buildPosition(bar);
    buildImageSize(bar);
    buildVideo(bar);
    buildSearch(bar);
    buildAdvanced(bar);
    bar->addStretch();
}

LkToolBarRecorded::~LkToolBarRecorded() = default;

void LkToolBarRecorded::buildPosition(QBoxLayout* bar)
{
    QVBoxLayout* group = ToolBarParts::group(tr("Position"), this);
    auto* row = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    grid->setContentsMargins(5, 2, 5, 2);
    // At least 35 pixels, more where the words need it.
    auto* dateLabel = new QLabel(tr("Date"), this);
    dateLabel->setMinimumWidth(35);
    auto* timeLabel = new QLabel(tr("Time"), this);
    timeLabel->setMinimumWidth(35);
    // Both editors start at the moment the bar is built, not at the moment it is first shown.
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat("yyyy/MM/dd");
    // Keeps Tab and mouse clicks from giving the editor the keyboard focus.
    m_date->setFocusPolicy(Qt::NoFocus);
    // The display stops at seconds, so the start time goes through wholeSeconds, as does the time
    // that Go reads.
    m_time = new QTimeEdit(wholeSeconds(QTime::currentTime()), this);
    m_time->setDisplayFormat("HH:mm:ss");
    m_time->setFocusPolicy(Qt::NoFocus);
    auto* am = new QRadioButton(tr("AM"), this);
    auto* pm = new QRadioButton(tr("PM"), this);
    am->hide();
    pm->hide();
    grid->addWidget(dateLabel, 0, 0);
    // The editors span columns 1 and 2, which row 2 divides between two radio buttons.
    grid->addWidget(m_date, 0, 1, 1, 2);
    grid->addWidget(timeLabel, 1, 0);
    grid->addWidget(m_time, 1, 1, 1, 2);
    grid->addWidget(am, 2, 1);
    grid->addWidget(pm, 2, 2);
    QPushButton* go = iconButton("gtt_Go", tr("Go"), this);
    go->setFixedSize(64, 64);
    connect(go, &QPushButton::clicked, this, &LkToolBarRecorded::btn_GTT_Go_Clicked);
    row->addLayout(grid);
    row->addWidget(go);
    group->addLayout(row);
    bar->addLayout(group);
    bar->addWidget(ToolBarParts::separator(this));
}

void LkToolBarRecorded::buildImageSize(QBoxLayout* bar)
{
    // The first text is the group's title; the other five match the five slots in order.
    m_view.addImageSize(bar, {tr("Image Size"), tr("Normal"), tr("Stretch"), tr("1x"), tr("2x"), tr("3x")},
                        ViewBarCommon::NoSpacing, this,
                        {&LkToolBarRecorded::btnImgSize_Normal_Cliked, &LkToolBarRecorded::btnImgSize_Stretch_Clicked,
                         &LkToolBarRecorded::btnimgSize_1X_Clicked, &LkToolBarRecorded::btnimgSize_2X_Clicked,
                         &LkToolBarRecorded::btnimgSize_3X_Clicked});
}

void LkToolBarRecorded::buildVideo(QBoxLayout* bar)
{
    QVBoxLayout* group = ToolBarParts::group(tr("Video"), this);
    auto* row = new QHBoxLayout;
    QPushButton* snapshot = m_view.snapshotButton(tr("Snapshot"), this, &LkToolBarRecorded::btnSnapShot_Capture_Clicked);
    m_export = iconButton("export_Export", tr("Export"), this);
    m_export->setFixedSize(64, 64);
    connect(m_export, &QPushButton::clicked, this, &LkToolBarRecorded::btnExport_Export_Clicked);
    // The badge stands in the button's place, so that the count shows; the
    // layout makes the bar its owner.
    m_exportBadge = new ExportTaskNumDecorator(m_export, nullptr);
    // Larger than the 64 x 64 button, by 6 pixels across and 4 down.
    m_exportBadge->setFixedSize(70, 68);
    row->addWidget(snapshot);
    row->addWidget(m_exportBadge);
    group->addLayout(row);
    bar->addLayout(group);
    bar->addWidget(ToolBarParts::separator(this));
}

void LkToolBarRecorded::buildSearch(QBoxLayout* bar)
{
    QVBoxLayout* group = ToolBarParts::group(tr("Search Options"), this);
    QPushButton* device = iconButton("Modality_NvrSearch", tr("Device"), this);
    device->setFixedSize(64, 64);
    connect(device, &QPushButton::clicked, this, &LkToolBarRecorded::btnNvrSearchClicked);
    group->addWidget(device);
    bar->addLayout(group);
    bar->addWidget(ToolBarParts::separator(this));
}

void LkToolBarRecorded::buildAdvanced(QBoxLayout* bar)
{
    m_view.addFullScreen(bar, tr("Advanced"), tr("FullScreen"), this, &LkToolBarRecorded::btnFullScreenClicked);
}

void LkToolBarRecorded::btn_GTT_Go_Clicked()
{
    // A time the clocks skip goes to where they went on; the editors show
    // where the jump goes.
    const QDateTime moment = LocalMoment::existing(m_date->date(), wholeSeconds(m_time->time()));
    // The editors are rewritten only if the settled moment is valid and differs from their own;
    // otherwise they are left alone.
    if (moment.isValid() && moment != QDateTime(m_date->date(), m_time->time())) {
        m_date->setDate(moment.date());
        m_time->setTime(moment.time());
    }
    // The receiver owns the date-time.
    auto* when = new QDateTime(moment);
    // The zeros fill the layout code and the argument. The command record is gone after the call,
    // but the date-time stays on the heap until its receiver deletes it, so it must be deleted
    // once, as a QDateTime.
    m_view.sendCommand(LK::COMMAND_GO_TO_TIME, 0, 0, when);
}

// The sizes are numbered 0 to 4 in the order of the buttons, the same numbers as on the Live bar.
void LkToolBarRecorded::btnImgSize_Normal_Cliked() { m_view.sendImageSize(0); }
void LkToolBarRecorded::btnImgSize_Stretch_Clicked() { m_view.sendImageSize(1); }
void LkToolBarRecorded::btnimgSize_1X_Clicked() { m_view.sendImageSize(2); }
void LkToolBarRecorded::btnimgSize_2X_Clicked() { m_view.sendImageSize(3); }
void LkToolBarRecorded::btnimgSize_3X_Clicked() { m_view.sendImageSize(4); }
void LkToolBarRecorded::btnSearch_Motion_Clicked() { m_view.sendCommand(LK::COMMAND_SEARCH_MOTION); }
void LkToolBarRecorded::btnSearch_Bookmarks_Clicked() { m_view.sendCommand(LK::COMMAND_SEARCH_BOOKMARKS); }
void LkToolBarRecorded::btnSearch_CreateClip_Clicked() { m_view.sendCommand(LK::COMMAND_CREATE_CLIP); }
void LkToolBarRecorded::btnSnapShot_Capture_Clicked() { m_view.sendCommand(LK::COMMAND_SNAPSHOT); }
void LkToolBarRecorded::btnNvrSearchClicked() { m_view.sendCommand(LK::COMMAND_DEVICE_SEARCH); }

void LkToolBarRecorded::btnExport_Export_Clicked()
{
    // The data here is the button itself, not a record: the receiver must cast it back to
    // QPushButton and must not delete it, as it belongs to the bar's widgets.
    notify(LK::NOTIFY_EXPORT, m_export);
}

void LkToolBarRecorded::btnFullScreenClicked()
{
    m_view.sendViewMode(LK::VIEW_MODE_FULL_SCREEN);
}

// This class overrides no setNotify, so the bar's user passes the state in here directly.
void LkToolBarRecorded::setImageSizeState(int value)
{
    m_view.setImageSizeState(value);
}
