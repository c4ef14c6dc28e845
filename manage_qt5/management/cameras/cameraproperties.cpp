#include "cameraproperties.h"

#include "missingschedule.h"

#include "camerapropertiesrules.h"
#include "camerarecords.h"
#include "deviceoperation.h"
#include "general.h"
#include "missingschedule.h"
#include "rapathset.h"
#include "recordfield.h"
#include "recordingservice.h"
#include "recordproperties.h"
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
    splitter->addWidget(m_stack);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setDefault(true);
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

void CCameraProperties::setInfo()
{
    const QString tooLong = m_paths->tooLongFolder();
    if (!tooLong.isEmpty()) {
        TextMessageBox::information(this, tr("Orvel"), tr("The folder name is too long to be stored: %1").arg(tooLong),
                                    { tr("OK") });
        return;
    }

    __tagZkChannelParam channel = RecordField::zeroed<__tagZkChannelParam>();
    __tagZkStorageInfo storage = RecordField::zeroed<__tagZkStorageInfo>();
    __tagZkStorageInfo paths = RecordField::zeroed<__tagZkStorageInfo>();
    m_general->getInfo(&channel);
    m_record->getInfo(&storage);
    m_paths->getInfo(&paths);
    CameraPropertiesRules::mergePaths(&storage, paths);
    if (MissingSchedule::lacksOne(storage.recordMode, RecordField::text(storage.schedule.name))
        && !MissingSchedule::saveAnyway(this, { RecordField::text(channel.name) }))
        return;

    int storageResult = CameraPropertiesRules::skipped;
    int deviceResult = CameraPropertiesRules::skipped;
    write(channel, storage, &storageResult, &deviceResult);
    report(storageResult, deviceResult);
    emit dataChange();
    accept();
}

void CCameraProperties::write(__tagZkChannelParam channel, __tagZkStorageInfo storage, int* storageResult,
                              int* deviceResult)
{
    // The storage row and the device with its channel are kept together or
    // not at all: one transaction from the device's read to the last write,
    // and the recording server hears of them only after it.
    WriteTransaction transaction;
    if (!transaction.isOpen()) {
        *storageResult = -1;
        *deviceResult = -1;
        return;
    }
    __tagZkDeviceParam device = RecordField::zeroed<__tagZkDeviceParam>();
    bool deviceFound = false;
    for (const __tagZkDeviceParam& found : CameraRecords::devicesOf(RecordField::text(channel.deviceGuid))) {
        device = found;
        deviceFound = true;
    }

    // A record that was never loaded would overwrite the stored one with
    // next to nothing: such a write is skipped and counts as refused. Both
    // writes are tried, so that the report names each one that failed.
    CDeviceOperation operation;
    if (m_record->isLoaded() && m_paths->isLoaded())
        *storageResult = operation.modifyStorage(&storage, 1);
    else
        qWarning().noquote() << "Camera" << m_cameraName << "has no storage row: storage not written";
    if (m_general->isLoaded() && deviceFound)
        *deviceResult = operation.modifyDevice(&device, 1, &channel, 1);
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
