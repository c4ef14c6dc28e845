#include "cameraproperties.h"

#include "camerapropertiesrules.h"
#include "cameraread.h"
#include "camerarecords.h"
#include "deviceoperation.h"
#include "foldercheck.h"
#include "general.h"
#include "missingschedule.h"
#include "pagescrollarea.h"
#include "rapathset.h"
#include "recordfield.h"
#include "recordingservice.h"
#include "recordproperties.h"
#include "returnconfirmsfield.h"
#include "textmessagebox.h"
#include "writetransaction.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

CCameraProperties::CCameraProperties(const QString& cameraName, QWidget* parent)
    : QDialog(parent)
    , m_cameraName(cameraName)
{
    ReturnConfirmsField::install(this);
    setWindowTitle(tr("Camera Properties"));
    createTree();
    createPages();
    layOut();

    connect(m_cancel, &QPushButton::clicked, this, &CCameraProperties::close);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CCameraProperties::showSelectItem);
    connect(m_ok, &QPushButton::clicked, this, &CCameraProperties::setInfo);
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
}

CCameraProperties::~CCameraProperties()
{
    m_general->stopPlay();
}

void CCameraProperties::createTree()
{
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusPolicy(Qt::NoFocus);
    const QStringList texts = { tr("General settings"), tr("Recording settings"), tr("Recording and Archiving Paths") };
    for (int index = 0; index < texts.size(); ++index) {
        auto* item = new QTreeWidgetItem(m_tree, QStringList(texts.at(index)));
        item->setData(0, Qt::UserRole, index);
    }
    // Wide enough for its page names in every language.
    int widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, m_tree->fontMetrics().horizontalAdvance(text));
    m_tree->setMinimumWidth(widest + m_tree->indentation() + 2 * m_tree->frameWidth() + 8);
}

void CCameraProperties::createPages()
{
    m_general = new CGeneral(this);
    m_general->loadInfo(m_cameraName);
    m_record = new CRecordProperties(this);
    m_record->loadInfo(m_cameraName);
    m_paths = new CRAPathSet(this);
    m_paths->loadInfo(m_cameraName);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("lWidget"));
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_general);
    m_stack->addWidget(m_record);
    m_stack->addWidget(m_paths);
}

void CCameraProperties::layOut()
{
    auto* top = new QLabel(this);
    top->setObjectName(QStringLiteral("top"));

    auto* splitter = new QSplitter(this);
    splitter->setHandleWidth(0);
    splitter->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(m_tree);
    // Pages a small screen cannot hold scroll; the buttons stay on it.
    splitter->addWidget(new PageScrollArea(m_stack));
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    m_ok = new QPushButton(tr("OK"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 5, 10, 5);
    buttons->addStretch(10);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(top);
    column->addWidget(splitter);
    column->addLayout(buttons);
}

void CCameraProperties::showSelectItem(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (previous && previous->data(0, Qt::UserRole).toInt() == 0)
        m_general->stopPlay();
    if (!current)
        return;
    const int index = current->data(0, Qt::UserRole).toInt();
    if (index == 0)
        m_general->startPlay();
    m_stack->setCurrentIndex(index);
}

int CCameraProperties::exec()
{
    // The worst of the pages' reads tells why.
    CameraRead::Status status = CameraRead::Read;
    for (CameraRead::Status page : { m_general->readStatus(), m_record->readStatus(), m_paths->readStatus() }) {
        if (page == CameraRead::Unreadable || (page == CameraRead::Missing && status == CameraRead::Read))
            status = page;
    }
    if (status != CameraRead::Read) {
        qWarning().noquote() << "Camera" << m_cameraName << "could not be read: the properties do not open";
        TextMessageBox::failure(parentWidget(), tr("Orvel"), CameraRead::failureText(), CameraRead::reason(status),
                                QString(), tr("OK"));
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void CCameraProperties::setInfo()
{
    const QString tooLong = m_paths->tooLongFolder();
    if (!tooLong.isEmpty()) {
        TextMessageBox::information(this, tr("Orvel"), tr("The folder name is too long to be stored: %1").arg(tooLong),
                                    { tr("OK") });
        return;
    }
    if (!foldersUsable())
        return;

    __tagZkChannelParam channel = RecordField::zeroed<__tagZkChannelParam>();
    __tagZkStorageInfo recording = RecordField::zeroed<__tagZkStorageInfo>();
    __tagZkStorageInfo paths = RecordField::zeroed<__tagZkStorageInfo>();
    m_general->getInfo(&channel);
    m_record->getInfo(&recording);
    m_paths->getInfo(&paths);

    int storageResult = CameraPropertiesRules::skipped;
    int deviceResult = CameraPropertiesRules::skipped;
    // "No" to a camera without a schedule: nothing written, the edits stay.
    if (!MissingSchedule::saveConfirmed(this, [&](const QSet<QString>& confirmed, MissingSchedule::Found* found) {
            write(channel, recording, paths, confirmed, found, &storageResult, &deviceResult);
        }))
        return;
    report(storageResult, deviceResult);
    // Nothing was kept: the dialog stays with the user's edits, to be saved again.
    if (storageResult == -1 || deviceResult == -1)
        return;
    emit dataChange();
    accept();
}

bool CCameraProperties::foldersUsable()
{
    // Refused as on every other page that edits them: the camera would
    // record nothing there. The page with the folder comes forward.
    if (FolderCheck::usable(this, m_paths->changedFolders()))
        return true;
    m_tree->setCurrentItem(m_tree->topLevelItem(2));
    return false;
}

void CCameraProperties::write(const __tagZkChannelParam& channel, const __tagZkStorageInfo& recording,
                              const __tagZkStorageInfo& paths, const QSet<QString>& confirmed,
                              MissingSchedule::Found* found, int* storageResult, int* deviceResult)
{
    *storageResult = CameraPropertiesRules::skipped;
    *deviceResult = CameraPropertiesRules::skipped;
    // The storage row and the device with its channel are kept together or
    // not at all: one transaction from the reads to the last write, and the
    // recording server hears of them only after it.
    WriteTransaction transaction;
    if (!transaction.isOpen()) {
        *storageResult = -1;
        *deviceResult = -1;
        return;
    }
    // Read again inside it: only what the user changed goes over what another
    // window may have stored since the dialog opened.
    const __tagZkChannelParam& channelRead = m_general->loaded();
    __tagZkChannelParam freshChannel = RecordField::zeroed<__tagZkChannelParam>();
    const bool channelFound
        = CameraRead::channelByGuid(RecordField::text(channelRead.channelGuid), &freshChannel) == CameraRead::Read;
    if (channelFound)
        CameraPropertiesRules::mergeChannel(&freshChannel, channelRead, channel);
    // The schedules as stored now: the mode and schedule the page chose are
    // stored together, with the schedule's periods of now.
    bool schedulesRead = false;
    const QList<__tagZkSchedulesInfo> schedules = CameraRecords::recordingSchedules(&schedulesRead);
    __tagZkStorageInfo freshStorage = RecordField::zeroed<__tagZkStorageInfo>();
    const bool storageFound = schedulesRead
        && CameraRead::storageOf(RecordField::text(m_record->loaded().channelGuid), &freshStorage) == CameraRead::Read;
    if (storageFound) {
        const QString gone = CameraPropertiesRules::mergeStorage(&freshStorage, m_record->loaded(), recording,
                                                                 m_paths->loaded(), paths, schedules);
        MissingSchedule::Found lacking;
        lacking.add(freshStorage, RecordField::text(channelFound ? freshChannel.name : channel.name), gone);
        *found = lacking.unconfirmed(confirmed);
        // Asked after the transaction: nothing is written until the user confirmed.
        if (!found->isEmpty())
            return;
    }

    __tagZkDeviceParam device = RecordField::zeroed<__tagZkDeviceParam>();
    bool deviceFound = false;
    for (const __tagZkDeviceParam& stored : CameraRecords::devicesOf(RecordField::text(freshChannel.deviceGuid))) {
        device = stored;
        deviceFound = true;
    }

    // A record that could not be read again (gone, or the database did not
    // answer) is not written: such a write is skipped and counts as refused.
    // Both writes are tried, so that the report names each one that failed.
    CDeviceOperation operation;
    if (storageFound)
        *storageResult = operation.modifyStorage(&freshStorage, 1);
    else
        qWarning().noquote() << "Camera" << m_cameraName
                             << "has no storage row, or the schedules were not read: storage not written";
    if (channelFound && deviceFound)
        *deviceResult = operation.modifyDevice(&device, 1, &freshChannel, 1);
    else
        qWarning().noquote() << "Camera" << m_cameraName << "has no channel or device record: device not written";
    if (*storageResult == -1 || *deviceResult == -1)
        return;
    const int committed = transaction.commit();
    if (committed != 0) {
        // -1: refused at the commit, so neither write was kept; -2: both
        // kept, the recording server refused.
        *storageResult = committed;
        *deviceResult = committed;
    }
}

void CCameraProperties::report(int storageResult, int deviceResult)
{
    for (const QString& text : CameraPropertiesRules::databaseMessages(storageResult, deviceResult))
        TextMessageBox::information(this, tr("Orvel"), text, { tr("OK") });
    if (CameraPropertiesRules::serverFailed(storageResult, deviceResult)) {
        TextMessageBox::information(this, tr("Orvel"), CameraPropertiesRules::serverMessage(), { tr("OK") });
        RecordingService::restart(this);
    }
}
