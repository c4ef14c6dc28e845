#include "cameraset.h"
#include "plaintip.h"

#include "camerapreview.h"
#include "columnfit.h"
#include "columnroom.h"
#include "camerastoragemodel.h"
#include "deviceoperation.h"
#include "foldercheck.h"
#include "recordingservice.h"
#include "savetip.h"
#include "storagemerge.h"
#include "systeminfo.h"
#include "textmessagebox.h"
#include "cameraproperties.h"
#include "camerarecords.h"
#include "recordfield.h"
#include "videownd.h"
#include "writetransaction.h"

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

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("readNotice"));
    m_notice->setWordWrap(true);
    m_notice->setContentsMargins(30, 0, 30, 0);
    m_notice->hide();

    m_saveTip = new CSaveTip;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 10);
    layout->setSpacing(0);
    layout->addWidget(m_saveTip);
    layout->addWidget(title);
    layout->addWidget(m_notice);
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
    // On a small screen the recording path gives way first: it shows its start.
    ColumnRoom::install(m_cameraTable, { { 4, widths[4] } });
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
    // The unsaved-changes bar over the table asks its question whole too.
    return qMax(ColumnFit::fullWidth(m_cameraTable), m_saveTip->wholeWidth()) + margins.left() + margins.right();
}

void CCameraSet::loadInfo(const QString& channelName, const QString& channelGuid)
{
    // A new camera starts with nothing to save.
    m_dirty = false;
    m_pending = false;
    m_saveTip->hide();
    m_notice->hide();
    delete m_row;
    m_cameraTable->setRowCount(0);
    __tagZkChannelParam channel = RecordField::zeroed<__tagZkChannelParam>();
    bool read = false;
    // One keyed read: two cameras may share a name, and a read of every
    // channel would grow with the installation on every click.
    const bool found = channelGuid.isEmpty() ? CameraRecords::channelByName(channelName, &channel, &read)
                                             : CameraRecords::channelByGuid(channelGuid, &channel, &read);
    if (!found) {
        m_preview->autoStop();
        if (!read)
            showReadFailure();
        return;
    }
    m_cameraName = RecordField::text(channel.name);
    m_channelId = RecordField::text(channel.channelGuid);

    createRow();

    // Stops what played before it starts this camera.
    CameraPreview::playCamera(m_preview, channel);
}

void CCameraSet::createRow()
{
    delete m_row;
    m_cameraTable->setRowCount(0);
    m_row = new CCameraStorageModel(m_channelId, m_cameraName, m_cameraTable);
    connect(m_row, &CCameraStorageModel::textChanged, this, &CCameraSet::dataIsChange);
    ColumnFit::widen(m_cameraTable);
    settleRow();
}

void CCameraSet::settleRow()
{
    if (!m_row)
        return;
    if (m_row->readFailed())
        showReadFailure();
    else if (!m_row->loaded())
        m_notice->setText(tr("No recording settings are stored for this camera."));
    m_notice->setVisible(m_row->readFailed() || !m_row->loaded());
    // Edits made over an earlier read stay: the save reads afresh anyway.
    if (m_dirty || (m_row->loaded() && !m_row->readFailed()))
        return;
    // A blank row would take edits that have nothing stored to go over.
    delete m_row;
    m_cameraTable->setRowCount(0);
}

void CCameraSet::showReadFailure()
{
    m_notice->setText(tr("Connect to the database fails") + QLatin1Char('\n')
                      + tr("The stored settings could not be read."));
    m_notice->show();
}

void CCameraSet::showStored()
{
    m_dirty = false;
    m_pending = false;
    m_saveTip->hide();
    createRow();
}

bool CCameraSet::keepEdits()
{
    dataIsChange(QString());
    return false;
}

void CCameraSet::dataIsChange(const QString&)
{
    // A field back at what was loaded (a refused folder) leaves nothing to save.
    if (m_row && !m_row->holdsEdits()) {
        m_dirty = false;
        m_pending = false;
        m_saveTip->hide();
        return;
    }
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
    const CameraStorageRow row = m_row->edited();
    if (!foldersUsable(row))
        return keepEdits();

    QString tooLong;
    SaveOutcome outcome = Saved;
    if (!MissingSchedule::saveConfirmed(this, [&](const QSet<QString>& confirmed, MissingSchedule::Found* found) {
            outcome = writeRow(row, confirmed, found, &tooLong);
        }))
        return keepEdits();
    switch (outcome) {
    case Saved:
        break;
    case ServerRefused:
        // Stored; the recording server is started again to read it.
        TextMessageBox::information(this, tr("Orvel"), tr("Server error, restart the server!"), { tr("OK") });
        RecordingService::restart(this);
        break;
    case DatabaseFailed:
        TextMessageBox::failure(this, tr("Orvel"), tr("Database error modify storage failure!"), tr("Nothing was saved."),
                                QString(), tr("OK"));
        return keepEdits();
    case TooLong:
        TextMessageBox::information(this, tr("Orvel"), tr("The folder name is too long to be stored: %1").arg(tooLong),
                                    { tr("OK") });
        return keepEdits();
    case NotStored:
        TextMessageBox::failure(this, tr("Orvel"), tr("No recording settings are stored for this camera."),
                                tr("Nothing was saved."), QString(), tr("OK"));
        return keepEdits();
    case Unconfirmed:
        return keepEdits();
    }
    showStored();
    return true;
}

CCameraSet::SaveOutcome CCameraSet::writeRow(const CameraStorageRow& row, const QSet<QString>& confirmed,
                                             MissingSchedule::Found* found, QString* tooLong)
{
    // The fresh read and the write as one: what is laid over is what is
    // stored when the write lands, and the recording server hears of it
    // only once it is kept.
    WriteTransaction transaction;
    if (!transaction.isOpen())
        return DatabaseFailed;
    bool read = false;
    const QList<__tagZkSchedulesInfo> schedules = CameraRecords::recordingSchedules(&read);
    const std::vector<__tagZkStorageInfo> stored =
        read ? CameraRecords::storageRowsOf(m_channelId, &read) : std::vector<__tagZkStorageInfo>();
    // Nothing to compare the row with: a failed save, not one without changes.
    if (!read)
        return DatabaseFailed;
    if (stored.empty())
        return NotStored;
    // Only what the user changed goes over what is stored now.
    const StorageMerge::Result merged = StorageMerge::merge(stored, { &row }, schedules);
    if (!merged.tooLongFolder.isEmpty()) {
        *tooLong = merged.tooLongFolder;
        return TooLong;
    }
    // Asked after the transaction: nothing is written until the user confirmed.
    *found = merged.unscheduled.unconfirmed(confirmed);
    if (!found->isEmpty())
        return Unconfirmed;
    if (!merged.changed.empty()) {
        std::vector<__tagZkStorageInfo> records = merged.changed;
        CDeviceOperation operation;
        if (operation.modifyStorage(records.data(), int(records.size())) == -1)
            return DatabaseFailed;
    }
    switch (transaction.commit()) {
    case 0:
        return Saved;
    case -2:
        return ServerRefused;
    default:
        return DatabaseFailed;
    }
}

bool CCameraSet::foldersUsable(const CameraStorageRow& row)
{
    // A changed folder is checked as one chosen with "..." is, typed or not.
    return FolderCheck::usable(this, {
        row.recordPath != RecordField::text(row.record.recordPath) ? row.recordPath : QString(),
        row.archivePath != RecordField::text(row.record.archivePath) ? row.archivePath : QString(),
    });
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
    if (!m_row)
        return;
    m_row->initInfo();
    followRename();
    settleRow();
}

void CCameraSet::followRename()
{
    __tagZkChannelParam channel = RecordField::zeroed<__tagZkChannelParam>();
    if (!CameraRecords::channelByGuid(m_channelId, &channel))
        return;
    m_cameraName = RecordField::text(channel.name);
    if (m_row)
        m_row->setCameraName(m_cameraName);
    if (QTableWidgetItem* name = m_cameraTable->item(0, 0)) {
        name->setText(m_cameraName);
        name->setToolTip(plainTip(m_cameraName));
    }
    // The picture names the camera too, and the dialog may have switched it off.
    CameraPreview::playCamera(m_preview, channel);
}

void CCameraSet::saveConfig(bool save)
{
    m_pending = false;
    if (save)
        saveInfo();
    else
        showStored();
}
