#include "cameraset.h"

#include "camerapreview.h"
#include "columnfit.h"
#include "camerastoragemodel.h"
#include "deviceoperation.h"
#include "folderprobe.h"
#include "missingschedule.h"
#include "recordingservice.h"
#include "savetip.h"
#include "storagemerge.h"
#include "systeminfo.h"
#include "textmessagebox.h"
#include "cameraproperties.h"
#include "camerarecords.h"
#include "recordfield.h"
#include "videownd.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

CCameraSet::CCameraSet(QWidget* parent)
    : QWidget(parent)
{
    auto* title = new QLabel(this);
    title->setTextFormat(Qt::RichText);
    title->setText(QStringLiteral("<br><b><font color=black style=\"font-size:18px\">%1</font></b>")
                       .arg(tr("Camera Settings Summary:").toHtmlEscaped()));
    title->setFixedHeight(60);
    title->setContentsMargins(30, 0, 30, 0);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignTop);

    createTable();
    m_preview = new VideoWnd(false, this);
    m_preview->setTab(LK::TAB_LIVE);

    m_saveTip = new CSaveTip;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 10);
    layout->setSpacing(0);
    layout->addWidget(m_saveTip);
    layout->addWidget(title);
    layout->addWidget(m_cameraTable);
    layout->addWidget(m_preview, 1);

    connect(m_saveTip, &CSaveTip::saveCfg, this, &CCameraSet::saveConfig);
    connect(m_cameraTable, &QTableWidget::itemDoubleClicked, this, &CCameraSet::showPropertiesSet);
}

CCameraSet::~CCameraSet()
{
    m_preview->autoStop();
}

void CCameraSet::createTable()
{
    m_cameraTable = new QTableWidget(0, 6, this);
    m_cameraTable->setObjectName(QStringLiteral("CameraTable"));
    m_cameraTable->setHorizontalHeaderLabels({ tr("Camera Name"), tr("Record On"), tr("Schedule"),
                                               tr("Retention Time"), tr("Recording Path"), tr("Archiving Path") });
    const int widths[] = { 100, 125, 125, 145, 145 };
    for (int column = 0; column < 5; ++column)
        m_cameraTable->setColumnWidth(column, widths[column]);
    m_cameraTable->horizontalHeader()->setStretchLastSection(true);
    m_cameraTable->verticalHeader()->hide();
    m_cameraTable->setMaximumHeight(60);
}

int CCameraSet::fullWidth()
{
    // A row of no camera holds the same widgets and choices as a camera's.
    if (!m_row) {
        CCameraStorageModel probe(QString(), QString(), m_cameraTable);
        ColumnFit::widen(m_cameraTable);
        m_cameraTable->setRowCount(0);
    } else {
        ColumnFit::widen(m_cameraTable);
    }
    const QMargins margins = layout()->contentsMargins();
    return ColumnFit::fullWidth(m_cameraTable) + margins.left() + margins.right();
}

void CCameraSet::loadInfo(const QString& channelName)
{
    // A new camera starts with nothing to save.
    m_dirty = false;
    m_pending = false;
    m_saveTip->hide();
    m_cameraTable->setRowCount(0);
    __tagZkChannelParam channel = RecordField::zeroed<__tagZkChannelParam>();
    if (!CameraRecords::channelByName(channelName, &channel)) {
        m_preview->autoStop();
        return;
    }
    m_cameraName = RecordField::text(channel.name);
    m_channelId = RecordField::text(channel.channelGuid);

    createRow();

    // Stops what played before it starts this camera.
    CameraPreview::playCamera(m_preview, m_cameraName);
}

void CCameraSet::createRow()
{
    delete m_row;
    m_cameraTable->setRowCount(0);
    m_row = new CCameraStorageModel(m_channelId, m_cameraName, m_cameraTable);
    connect(m_row, &CCameraStorageModel::textChanged, this, &CCameraSet::dataIsChange);
    ColumnFit::widen(m_cameraTable);
}

void CCameraSet::showStored()
{
    m_dirty = false;
    m_pending = false;
    m_saveTip->hide();
    createRow();
}

void CCameraSet::dataIsChange(const QString&)
{
    m_dirty = true;
    m_pending = true;
    m_saveTip->showTip();
}

bool CCameraSet::saveInfo()
{
    if (!m_dirty || !m_row)
        return true;
    if (m_pending
        && TextMessageBox::information(this, tr("Orvel"),
                                       tr("You have made changes to the configuration. Save the changes to apply them to the system?"),
                                       { tr("Yes"), tr("No") }, 0, 1) != 0) {
        showStored();
        return true;
    }
    CSystemInfo* info = CSystemInfo::GetInstence();
    bool read = false;
    const QList<__tagZkSchedulesInfo> schedules = CameraRecords::recordingSchedules(&read);
    const auto filter = RecordField::zeroed<__tagZkStorageInfo>();
    __tagZkStorageInfoList* list = read ? info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, &filter, 1, false) : nullptr;
    if (!list) {
        // Nothing to compare the row with: a failed save, not one without changes.
        TextMessageBox::information(this, tr("Orvel"), tr("Database error modify storage failure!"), { tr("OK") });
        showStored();
        return true;
    }
    const std::vector<__tagZkStorageInfo> stored(list->list, list->list + list->count);
    info->ReleaseStorageInfoList(list);
    const CameraStorageRow row = m_row->edited();
    if (!foldersUsable(row)
        || (MissingSchedule::lacksOne(row.recordMode, row.scheduleName)
            && !MissingSchedule::saveAnyway(this, { m_cameraName }))) {
        // Nothing was written: the edits stay to be mended, and leaving asks again.
        dataIsChange(QString());
        return true;
    }
    // Only what the user changed goes over what is stored now.
    const StorageMerge::Result merged = StorageMerge::merge(stored, { &row }, schedules);
    if (!merged.tooLongFolder.isEmpty()) {
        TextMessageBox::information(this, tr("Orvel"), tr("The folder name is too long to be stored: %1").arg(merged.tooLongFolder),
                                    { tr("OK") });
        // Nothing was written: the edits stay to be mended, and leaving asks again.
        dataIsChange(QString());
        return true;
    }
    for (__tagZkStorageInfo record : merged.changed) {
        CDeviceOperation operation;
        const int result = operation.modifyStorage(&record, 1);
        if (result == -1) {
            TextMessageBox::information(this, tr("Orvel"), tr("Database error modify storage failure!"), { tr("OK") });
        } else if (result == -2) {
            TextMessageBox::information(this, tr("Orvel"), tr("Server error, restart the server!"), { tr("OK") });
            RecordingService::restart(this);
        }
    }
    showStored();
    return true;
}

bool CCameraSet::foldersUsable(const CameraStorageRow& row)
{
    // A changed folder is checked as one chosen with "..." is, typed or not.
    const QString changed[] = {
        row.recordPath != RecordField::text(row.record.recordPath) ? row.recordPath : QString(),
        row.archivePath != RecordField::text(row.record.archivePath) ? row.archivePath : QString(),
    };
    for (const QString& folder : changed) {
        if (!folder.isEmpty() && FolderProbe::check(folder) != FolderProbe::Writable) {
            TextMessageBox::warning(this, tr("Orvel"), tr("You do not have permission to operate this path!"),
                                    { tr("OK") });
            return false;
        }
    }
    return true;
}

void CCameraSet::stopPlay()
{
    m_preview->autoStop();
}

void CCameraSet::showPropertiesSet(QTableWidgetItem* item)
{
    if (!item)
        return;
    {
        CCameraProperties dialog(item->text(), this);
        connect(&dialog, &CCameraProperties::dataChange, this, &CCameraSet::dataChange);
        dialog.exec();
    }
    // Whatever the dialog stored shows now; the row's own edits stay.
    if (m_row)
        m_row->initInfo();
}

void CCameraSet::saveConfig(bool save)
{
    m_pending = false;
    if (save)
        saveInfo();
    else
        showStored();
}
