#include "videorecord.h"

#include "camerarecords.h"
#include "videorecordmodel.h"
#include "vrdelegate.h"
#include "vrmodel.h"
#include "timetable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const int kMinSeconds = 3;
const int kMaxSeconds = 255;
const int kWidths[] = { 60, 120, 120, 120, 80, 67, 80, 67, 60 };
}

CVideoRecord::CVideoRecord(const QString& cameraName, QWidget* parent)
    : QWidget(parent)
    , m_cameraName(cameraName)
{
    buildTables();
    layOut();
    m_template = new CVideoRecordModel(QString(), tr("Template->"), m_templateTable, this);
    connect(m_delegate, &CVRDelegate::showSchedule, this, &CVideoRecord::showSchedule);
    connect(m_template, &CVideoRecordModel::upSch, this, &CVideoRecord::initInfo);
    m_delegate->setScheduleList(scheduleList());
    loadRows(true);
}

CVideoRecord::~CVideoRecord()
{
    // The view may still ask the model about rows while it goes.
    m_cameraTable->setModel(nullptr);
}

void CVideoRecord::buildTables()
{
    m_templateTable = new QTableWidget(0, 8, this);
    m_templateTable->setHorizontalHeaderLabels({ QString(), QString(), tr("Record on"), tr("Schedule"),
                                                 tr("Pre-\nrecording"), tr("Second(s)"), tr("Post-\nrecording"),
                                                 tr("Second(s)") });
    m_templateTable->verticalHeader()->hide();
    // One row: a scroll bar would cover it.
    m_templateTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_templateTable->horizontalHeader()->setStretchLastSection(true);
    m_templateTable->verticalHeader()->setDefaultSectionSize(21);
    for (int c = 0; c < 8; ++c)
        m_templateTable->setColumnWidth(c, kWidths[c]);
    m_templateTable->setFixedHeight(75);

    m_model = new CVRModel({ tr("Apply\nTemplate"), tr("Camera Name"), tr("Record on"), tr("Schedule"),
                             tr("Pre-\nrecording"), tr("Second(s)"), tr("Post-\nrecording"), tr("Second(s)"),
                             QString() },
                           this);
    m_delegate = new CVRDelegate(this);
    m_cameraTable = new QTableView(this);
    m_cameraTable->verticalHeader()->hide();
    m_cameraTable->horizontalHeader()->setStretchLastSection(true);
    m_cameraTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_cameraTable->verticalHeader()->setDefaultSectionSize(21);
    m_cameraTable->setModel(m_model);
    m_cameraTable->setItemDelegate(m_delegate);
    for (int c = 0; c < 9; ++c)
        m_cameraTable->setColumnWidth(c, kWidths[c]);
}

void CVideoRecord::layOut()
{
    auto* selectAll = new QPushButton(tr("Select All"), this);
    auto* clearAll = new QPushButton(tr("Clear All"), this);
    auto* set = new QPushButton(tr("Set"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selectAll);
    buttons->addWidget(clearAll);
    buttons->addStretch(10);
    buttons->addWidget(new QLabel(tr("Set all template values on selected cameras:"), this));
    buttons->addWidget(set);

    auto* box = new QGroupBox(tr("Video recording"), this);
    auto* column = new QVBoxLayout(box);
    column->addWidget(new QLabel(tr("Template"), box));
    column->addWidget(m_templateTable);
    column->addWidget(m_cameraTable);
    column->addLayout(buttons);

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(0, 10, 10, 10);
    page->addWidget(box);

    connect(selectAll, &QPushButton::clicked, this, &CVideoRecord::SelectSAllItem);
    connect(clearAll, &QPushButton::clicked, this, &CVideoRecord::ClearSAllItem);
    connect(set, &QPushButton::clicked, this, &CVideoRecord::ApplySItem);
}

QStringList CVideoRecord::scheduleList() const
{
    QStringList list { tr("Edit") };
    for (const __tagZkSchedulesInfo& schedule : CameraRecords::recordingSchedules())
        list << CameraRecords::shownScheduleName(RecordField::text(schedule.name));
    return list;
}

void CVideoRecord::loadRows(bool firstOnly)
{
    const std::vector<__tagZkChannelParam> channels = CameraRecords::channels(m_cameraName, firstOnly);
    const std::vector<std::vector<__tagZkStorageInfo>> storage = CameraRecords::storageRowsOf(channels);
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const __tagZkChannelParam& channel = channels[c];
        for (const __tagZkStorageInfo& record : storage[c]) {
            auto row = std::make_unique<VideoRecordRow>();
            row->cameraName = RecordField::text(channel.name);
            row->recordMode = record.recordMode;
            row->scheduleName = CameraRecords::shownScheduleName(RecordField::text(record.schedule.name));
            row->preRecordEnabled = record.preRecordEnabled != 0;
            row->preRecordSeconds = record.preRecordSeconds;
            row->postRecordEnabled = record.postRecordEnabled != 0;
            row->postRecordSeconds = record.postRecordSeconds;
            row->record = record;
            m_model->insertItem(m_model->rowCount(), row.get());
            m_rows.push_back(std::move(row));
        }
    }
    m_model->refresh();
}

void CVideoRecord::initInfo()
{
    m_delegate->setScheduleList(scheduleList());
    m_template->initInfo();
    m_model->removeAll();
    m_rows.clear();
    loadRows(false);
}

void CVideoRecord::SelectSAllItem()
{
    for (VideoRecordRow* row : m_model->rows())
        row->applyTemplate = true;
    m_model->refresh();
}

void CVideoRecord::ClearSAllItem()
{
    for (VideoRecordRow* row : m_model->rows())
        row->applyTemplate = false;
    m_model->refresh();
}

void CVideoRecord::ApplySItem()
{
    for (VideoRecordRow* row : m_model->rows()) {
        if (!row->applyTemplate)
            continue;
        row->recordMode = m_template->recordMode();
        row->scheduleName = m_template->scheduleName();
        row->preRecordEnabled = m_template->preRecordEnabled();
        // Below 3 seconds, empty included, a camera records 3.
        row->preRecordSeconds = qBound(kMinSeconds, m_template->preRecordText().toInt(), kMaxSeconds);
        row->postRecordEnabled = m_template->postRecordEnabled();
        row->postRecordSeconds = qBound(kMinSeconds, m_template->postRecordText().toInt(), kMaxSeconds);
    }
    m_model->refresh();
}

void CVideoRecord::showSchedule(const QString& cameraName)
{
    for (VideoRecordRow* row : m_model->rows()) {
        if (row->cameraName != cameraName)
            continue;
        auto* editor = new CTimetable(false, this);
        connect(editor, &CTimetable::isChange, this, &CVideoRecord::initInfo);
        editor->setModal(true);
        editor->setInfo(cameraName, row->scheduleName, RecordField::text(row->record.channelGuid), row->recordMode);
        editor->show();
        return;
    }
}
