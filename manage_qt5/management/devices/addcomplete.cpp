#include "addcomplete.h"

#include "addplan.h"
#include "channellimit.h"
#include "deviceoperation.h"
#include "devicetable.h"
#include "manualdevicetable.h"
#include "manualdrivers.h"
#include "p2pchecktable.h"
#include "recordfield.h"
#include "systeminfo.h"
#include "serviceactions.h"
#include "textmessagebox.h"
#include "wizardheading.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
const char* const recordingService = "Orvel_Server";
}

CAddComplete::CAddComplete(QWidget* parent)
    : QWidget(parent)
{
    m_title = new QLabel(WizardHeading::text(tr("Configuring your system...")),
                         this);
    m_text = new QLabel(tr("Setting up storage and adding cameras..."), this);
    m_text->setContentsMargins(0, 10, 0, 15);
    m_text->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setMinimum(0);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(25, 30, 25, 0);
    m_layout->addWidget(m_title);
    m_layout->addWidget(m_text);
    m_layout->addWidget(m_progress);
    m_layout->addStretch(10);
}

void CAddComplete::addDevices(CDeviceTable* table)
{
    const int rows = table ? table->rowCount() : 0;
    m_progress->setMaximum(qMax(rows, 1));
    m_progress->setValue(m_progress->value() + 1);

    AddPlan plan = AddPlan::fromDatabase();
    for (int i = 0; i < rows && !plan.full(); ++i) {
        if (table->isChecked(i))
            plan.addDevice(AddPlan::scannedDevice(table->deviceAt(i)));
    }
    write(plan, false);
}

namespace {

__tagZkDeviceParam newManualDevice(const Manual_Device_Info& row)
{
    auto device = RecordField::zeroed<__tagZkDeviceParam>();
    CSystemInfo::GetGuid(device.deviceGuid, int(sizeof device.deviceGuid));
    RecordField::setText(device.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    device.protocol = row.protocol;
    device.deviceKind = row.deviceKind;
    const QString text = RecordField::text(row.text);
    RecordField::setText(device.name, text);
    RecordField::setText(device.userName, RecordField::text(row.userName));
    RecordField::setText(device.password, RecordField::text(row.password));
    device.channelCount = row.channelCount;
    return device;
}

} // namespace

void CAddComplete::addDevices(CManualDeviceTable* addressTable, CP2PCheckTable* p2pTable)
{
    const int addressRows = addressTable ? addressTable->checkRowCount() : 0;
    const int p2pRows = p2pTable ? p2pTable->rowCount() : 0;
    m_progress->setMaximum(qMax(addressRows + p2pRows, 1));
    m_progress->setValue(m_progress->value() + 1);

    AddPlan plan = AddPlan::fromDatabase();
    for (int i = 0; i < p2pRows && !plan.full(); ++i) {
        if (!p2pTable->isChecked(i))
            continue;
        const Manual_Device_Info row = p2pTable->rowEntry(i);
        __tagZkDeviceParam device = newManualDevice(row);
        RecordField::setText(device.serialNumber, RecordField::text(row.text));
        RecordField::setText(device.address, ManualDrivers::relayHost());
        device.port = 80;
        plan.addDevice(device);
    }
    for (int i = 0; i < addressRows && !plan.full(); ++i) {
        if (!addressTable->isChecked(i))
            continue;
        const Manual_Device_Info row = addressTable->checkRowEntry(i);
        __tagZkDeviceParam device = newManualDevice(row);
        RecordField::setText(device.address, RecordField::text(row.text));
        device.port = row.port;
        device.httpPort = row.port;
        // The device itself tells its serial number and RTSP port.
        CDeviceOperation operation;
        const ZK_DEVICE_NET_PARAM net = operation.getNetParam(device);
        RecordField::setText(device.serialNumber, RecordField::text(net.serialNumber));
        device.rtspPort = net.rtspPort != 0 ? net.rtspPort : 554;
        plan.addDevice(device);
    }
    write(plan, false);
}

void CAddComplete::write(AddPlan& plan, bool writeEmpty)
{
    auto& devices = plan.devices();
    auto& channels = plan.channels();
    m_deviceCount = 0;
    m_channelCount = 0;
    if (!devices.empty() || writeEmpty) {
        CDeviceOperation operation;
        const int result = operation.addDevice(devices.empty() ? nullptr : devices.data(), int(devices.size()),
                                               channels.empty() ? nullptr : channels.data(), int(channels.size()));
        if (result == -1) {
            // Nothing was kept: no device and no channel was added.
            TextMessageBox::information(this, tr("Orvel"), tr("Database error, add a device failure!"), { tr("OK") });
        } else {
            if (result == -2) {
                TextMessageBox::information(this, tr("Orvel"), tr("Server error, restart the server!"), { tr("OK") });
                ServiceActions::restart(this, recordingService, "the recording server refused new devices");
            }
            m_deviceCount = int(devices.size());
            m_channelCount = int(channels.size());
        }
    }
    showResult();
    emit addFinish(true, true);
}

void CAddComplete::showResult()
{
    m_layout->insertStretch(1, 5);
    m_progress->hide();
    m_title->setText(WizardHeading::text(tr("Your devices are ready to use")));
    m_text->setText(tr("You have now successfully added %1 device(s) %2 channel(s) to your system. "
                       "Maximum %3 channels can be added.")
                        .arg(m_deviceCount)
                        .arg(m_channelCount)
                        .arg(ChannelLimit::maximum));
}

void CAddComplete::changeProgress(int result)
{
    ++m_finishedResults;
    if (result > 0)
        ++m_deviceCount;
    m_progress->setValue(m_progress->value() + 1);
    if (m_finishedResults == m_expectedResults) {
        showResult();
        emit addFinish(true, true);
    }
}
