#include "wizardstorageinfo.h"

#include "camerarecords.h"
#include "recordfield.h"
#include "storagemodel.h"
#include "timetable.h"
#include "vrdelegate.h"
#include "vrmodel.h"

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
const int kWidths[] = { 60, 130, 140, 120, 90, 65, 90, 65 };
}

CStorageInfo::CStorageInfo(QWidget* parent)
    : QWidget(parent)
{
    auto* top = new QLabel(tr("<P>&nbsp;&nbsp;Select liveand recording frame rate for each camera.<br>\t\t\t\t\t\t\t\t"
                              "&nbsp;&nbsp;Select pre- and post- recording and length if recording on video motion "
                              "detection.</p>"),
                           this);
    top->setObjectName(QStringLiteral("top"));

    m_templateTable = new QTableWidget(0, 8, this);
    m_templateTable->setHorizontalHeaderLabels({ QString(), QString(), tr("Record on"), tr("Schedule"),
                                                 tr("Pre-recording"), tr("Second(s)"), tr("Post-recording"),
                                                 tr("Second(s)") });
    m_templateTable->verticalHeader()->hide();
    // One row: a scroll bar would cover it.
    m_templateTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_templateTable->horizontalHeader()->setStretchLastSection(true);
    m_templateTable->resizeColumnsToContents();
    for (int c = 0; c < 7; ++c)
        m_templateTable->setColumnWidth(c, kWidths[c]);
    m_templateTable->verticalHeader()->setDefaultSectionSize(21);
    m_templateTable->setFixedHeight(60);
    m_template = new CStorageModel(QString(), tr("Template->"), m_templateTable, 0, this);
    connect(m_template, &CStorageModel::upSch, this, &CStorageInfo::initInfo);

    m_cameraTable = new QTableView(this);
    m_cameraTable->verticalHeader()->hide();
    m_cameraTable->horizontalHeader()->setStretchLastSection(true);
    m_cameraTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_cameraTable->verticalHeader()->setDefaultSectionSize(21);
    m_model = new CVRModel({ tr("Apply\nTemplate"), tr("Camera Name"), tr("Record on"), tr("Schedule"),
                             tr("Pre-\nrecording"), tr("Second(s)"), tr("Post-\nrecording"), tr("Second(s)") },
                           this);
    m_delegate = new CVRDelegate(this);
    m_delegate->setScheduleList(scheduleList());
    connect(m_delegate, &CVRDelegate::showSchedule, this, &CStorageInfo::showSchedule);
    m_cameraTable->setModel(m_model);
    m_cameraTable->setItemDelegate(m_delegate);
    m_cameraTable->resizeColumnsToContents();
    for (int c = 0; c < 8; ++c)
        m_cameraTable->setColumnWidth(c, kWidths[c]);
    // Several cameras in view at once; the dialog takes its size from its pages.
    m_cameraTable->setMinimumHeight(m_cameraTable->horizontalHeader()->sizeHint().height() + 8 * 21 + 4);
    loadRows();

    auto* selectAll = new QPushButton(tr("Select All"), this);
    auto* clearAll = new QPushButton(tr("Clear All"), this);
    auto* apply = new QPushButton(tr("Apply"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selectAll);
    buttons->addWidget(clearAll);
    buttons->addStretch(10);
    buttons->addWidget(new QLabel(tr("Apply template on selected cameras:"), this));
    buttons->addWidget(apply);
    connect(selectAll, &QPushButton::clicked, this, &CStorageInfo::SelectSAllItem);
    connect(clearAll, &QPushButton::clicked, this, &CStorageInfo::ClearSAllItem);
    connect(apply, &QPushButton::clicked, this, &CStorageInfo::ApplySItem);

    auto* box = new QGroupBox(tr("Live and recording settings"), this);
    auto* column = new QVBoxLayout(box);
    column->addWidget(m_templateTable);
    column->addWidget(m_cameraTable);
    column->addLayout(buttons);
    auto* around = new QHBoxLayout;
    around->setContentsMargins(10, 10, 10, 10);
    around->addWidget(box);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(top);
    page->addLayout(around);
}

CStorageInfo::~CStorageInfo()
{
    // The view may still ask the model about rows while it goes.
    m_cameraTable->setModel(nullptr);
}

QStringList CStorageInfo::scheduleList() const
{
    QStringList list { tr("Edit") };
    for (const __tagZkSchedulesInfo& schedule : CameraRecords::recordingSchedules())
        list << CameraRecords::shownScheduleName(RecordField::text(schedule.name));
    return list;
}

void CStorageInfo::loadRows()
{
    const std::vector<__tagZkChannelParam> channels = CameraRecords::channels();
    const std::vector<std::vector<__tagZkStorageInfo>> storage = CameraRecords::storageRowsOf(channels);
    for (std::size_t c = 0; c < channels.size(); ++c) {
        for (const __tagZkStorageInfo& record : storage[c]) {
            auto row = std::make_unique<VideoRecordRow>();
            row->cameraName = RecordField::text(channels[c].name);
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

void CStorageInfo::initInfo()
{
    m_delegate->setScheduleList(scheduleList());
    m_template->initInfo();
    m_model->removeAll();
    m_rows.clear();
    loadRows();
}

void CStorageInfo::SelectSAllItem()
{
    for (VideoRecordRow* row : m_model->rows())
        row->applyTemplate = true;
    m_model->refresh();
}

void CStorageInfo::ClearSAllItem()
{
    for (VideoRecordRow* row : m_model->rows())
        row->applyTemplate = false;
    m_model->refresh();
}

void CStorageInfo::ApplySItem()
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

void CStorageInfo::showSchedule(const QString& cameraName)
{
    const VideoRecordRow* chosen = nullptr;
    for (const VideoRecordRow* row : m_model->rows()) {
        if (row->cameraName == cameraName)
            chosen = row;   // the last row of that name
    }
    if (!chosen)
        return;
    m_editor = new CTimetable(false, this);
    connect(m_editor, &CTimetable::isChange, this, &CStorageInfo::initInfo);
    m_editor->setModal(true);
    m_editor->setInfo(cameraName, chosen->scheduleName, RecordField::text(chosen->record.channelGuid),
                      chosen->recordMode);
    m_editor->show();
}
