#include "lktoolbarrecorded.h"

#include "exporttasknumdecorator.h"
#include "lknotifyrecords.h"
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

LkToolBarRecorded::LkToolBarRecorded(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    auto* bar = new QHBoxLayout(this);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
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
    auto* dateLabel = new QLabel(tr("Date"), this);
    dateLabel->setFixedWidth(35);
    auto* timeLabel = new QLabel(tr("Time"), this);
    timeLabel->setFixedWidth(35);
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat("yyyy/MM/dd");
    m_date->setFocusPolicy(Qt::NoFocus);
    m_time = new QTimeEdit(QTime::currentTime(), this);
    m_time->setDisplayFormat("HH:mm:ss");
    m_time->setFocusPolicy(Qt::NoFocus);
    auto* am = new QRadioButton(tr("AM"), this);
    auto* pm = new QRadioButton(tr("PM"), this);
    am->hide();
    pm->hide();
    grid->addWidget(dateLabel, 0, 0);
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
    QVBoxLayout* group = ToolBarParts::group(tr("Image Size"), this);
    group->setSpacing(0);
    group->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    const struct {
        const char* name;
        QString text;
        void (LkToolBarRecorded::*slot)();
    } buttons[] = {
        {"imgSize_Normal", tr("Normal"), &LkToolBarRecorded::btnImgSize_Normal_Cliked},
        {"imgSize_Stretch", tr("Stretch"), &LkToolBarRecorded::btnImgSize_Stretch_Clicked},
        {"imgSize_1X", tr("1x"), &LkToolBarRecorded::btnimgSize_1X_Clicked},
        {"imgSize_2X", tr("2x"), &LkToolBarRecorded::btnimgSize_2X_Clicked},
        {"imgSize_3X", tr("3x"), &LkToolBarRecorded::btnimgSize_3X_Clicked},
    };
    for (const auto& b : buttons) {
        QPushButton* button = iconButton(b.name, b.text, this);
        button->setFixedSize(64, 64);
        connect(button, &QPushButton::clicked, this, b.slot);
        row->addWidget(button);
    }
    // Checkable, so that the image-size state the logic reports shows.
    m_normal = findChild<QPushButton*>("imgSize_Normal");
    m_stretch = findChild<QPushButton*>("imgSize_Stretch");
    m_normal->setCheckable(true);
    m_stretch->setCheckable(true);
    group->addLayout(row);
    bar->addLayout(group);
    bar->addWidget(ToolBarParts::separator(this));
}

void LkToolBarRecorded::buildVideo(QBoxLayout* bar)
{
    QVBoxLayout* group = ToolBarParts::group(tr("Video"), this);
    auto* row = new QHBoxLayout;
    QPushButton* snapshot = iconButton("snapshot_Capture", tr("Snapshot"), this);
    snapshot->setFixedSize(64, 64);
    connect(snapshot, &QPushButton::clicked, this, &LkToolBarRecorded::btnSnapShot_Capture_Clicked);
    m_export = iconButton("export_Export", tr("Export"), this);
    m_export->setFixedSize(64, 64);
    connect(m_export, &QPushButton::clicked, this, &LkToolBarRecorded::btnExport_Export_Clicked);
    // The badge stands in the button's place, so that the count shows; the
    // layout makes the bar its owner.
    m_exportBadge = new ExportTaskNumDecorator(m_export, nullptr);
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
    QVBoxLayout* group = ToolBarParts::group(tr("Advanced"), this);
    QPushButton* fullScreen = iconButton("Advanced_FullScreen", tr("FullScreen"), this);
    fullScreen->setFixedSize(64, 64);
    connect(fullScreen, &QPushButton::clicked, this, &LkToolBarRecorded::btnFullScreenClicked);
    group->addWidget(fullScreen);
    bar->addLayout(group);
    bar->addWidget(ToolBarParts::separator(this));
}

void LkToolBarRecorded::sendCommand(int command, int argument, const void* payload)
{
    LK::CommandRecord record{};
    record.command = command;
    record.argument = argument;
    record.payload = payload;
    notify(LK::NOTIFY_COMMAND, &record);
}

void LkToolBarRecorded::btn_GTT_Go_Clicked()
{
    // The receiver owns the date-time.
    auto* when = new QDateTime;
    when->setDate(m_date->date());
    when->setTime(m_time->time());
    sendCommand(LK::COMMAND_GO_TO_TIME, 0, when);
}

void LkToolBarRecorded::btnImgSize_Normal_Cliked() { sendCommand(LK::COMMAND_IMAGE_SIZE, 0); }
void LkToolBarRecorded::btnImgSize_Stretch_Clicked() { sendCommand(LK::COMMAND_IMAGE_SIZE, 1); }
void LkToolBarRecorded::btnimgSize_1X_Clicked() { sendCommand(LK::COMMAND_IMAGE_SIZE, 2); }
void LkToolBarRecorded::btnimgSize_2X_Clicked() { sendCommand(LK::COMMAND_IMAGE_SIZE, 3); }
void LkToolBarRecorded::btnimgSize_3X_Clicked() { sendCommand(LK::COMMAND_IMAGE_SIZE, 4); }
void LkToolBarRecorded::btnSearch_Motion_Clicked() { sendCommand(LK::COMMAND_SEARCH_MOTION); }
void LkToolBarRecorded::btnSearch_Bookmarks_Clicked() { sendCommand(LK::COMMAND_SEARCH_BOOKMARKS); }
void LkToolBarRecorded::btnSearch_CreateClip_Clicked() { sendCommand(LK::COMMAND_CREATE_CLIP); }
void LkToolBarRecorded::btnSnapShot_Capture_Clicked() { sendCommand(LK::COMMAND_SNAPSHOT); }
void LkToolBarRecorded::btnNvrSearchClicked() { sendCommand(LK::COMMAND_DEVICE_SEARCH); }

void LkToolBarRecorded::btnExport_Export_Clicked()
{
    notify(LK::NOTIFY_EXPORT, m_export);
}

void LkToolBarRecorded::btnFullScreenClicked()
{
    int mode = LK::VIEW_MODE_FULL_SCREEN;
    const LK::_NOTIFY_PARAM param{LK::NOTIFY_VIEW_MODE, &mode};
    notify(&param);
}

void LkToolBarRecorded::setImageSizeState(int value)
{
    m_normal->setChecked(value == 0);
    m_stretch->setChecked(value != 0);
}
