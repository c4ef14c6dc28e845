/*
 * Turns the rows ticked in the wizard into device records, has them stored with their channels,
 * and shows the outcome on the page. Each of the two addDevices() overloads collects records from
 * its own tables and passes them to write(). There AddPlan decides which devices fit and under
 * which names, and CDeviceOperation stores them. write() leaves its counts and lists in the
 * members that showResult() and notesText() read, so it fills them first. The work runs inside the
 * addDevices() call, and addFinish is emitted before that call returns.
 */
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
#include "writetransaction.h"

#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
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
    // Created without a parent, because setWidget() below makes the scroll area its owner.
    m_notesLabel = new QLabel;
    m_notesLabel->setObjectName(QStringLiteral("lbLeftOut"));
    // Device names go into this label; as plain text, a name with markup characters appears as it
    // is instead of being formatted.
    m_notesLabel->setTextFormat(Qt::PlainText);
    m_notesLabel->setWordWrap(true);
    m_notesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // However many devices were left out or renamed, every name can be read.
    m_notesArea = new QScrollArea(this);
    m_notesArea->setWidget(m_notesLabel);
    m_notesArea->setWidgetResizable(true);
    m_notesArea->setFrameShape(QFrame::NoFrame);
    m_notesArea->hide();
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(25, 30, 25, 0);
    m_layout->addWidget(m_title);
    m_layout->addWidget(m_text);
    m_layout->addWidget(m_progress);
    m_layout->addWidget(m_notesArea);
    m_layout->addStretch(10);
}

void CAddComplete::addDevices(CDeviceTable* table)
{
    const int rows = table ? table->rowCount() : 0;
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
    // indicator instead of a value.
    m_progress->setMaximum(qMax(rows, 1));
    m_progress->setValue(m_progress->value() + 1);

    // Records are copied out of the table, so the plan can rename them without changing the rows.
    std::vector<__tagZkDeviceParam> chosen;
    for (int i = 0; i < rows; ++i) {
        if (table->isChecked(i))
            chosen.push_back(AddPlan::scannedDevice(table->deviceAt(i)));
    }
    write(chosen);
}

namespace {

// Fills what both kinds of manual device share. The typed text, an address or a serial number,
// becomes the device's name; the caller stores it in the matching field as well and sets the
// ports. Fields not set here stay zero. Each call creates a new GUID, which the plan later copies
// into the device's channels.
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

    std::vector<__tagZkDeviceParam> chosen;
    // The order matters: the plan takes devices in the order of this list, so when two of them
    // clash or room runs out, the earlier one is kept and the later one left out.
    for (int i = 0; i < p2pRows; ++i) {
        if (!p2pTable->isChecked(i))
            continue;
        const Manual_Device_Info row = p2pTable->rowEntry(i);
        __tagZkDeviceParam device = newManualDevice(row);
        // For a peer-to-peer row the typed text is the serial number; the address is the relay
        // host, not one belonging to the device.
        RecordField::setText(device.serialNumber, RecordField::text(row.text));
        RecordField::setText(device.address, ManualDrivers::relayHost());
        device.port = 80;
        chosen.push_back(device);
    }
    for (int i = 0; i < addressRows; ++i) {
        if (!addressTable->isChecked(i))
            continue;
        const Manual_Device_Info row = addressTable->checkRowEntry(i);
        __tagZkDeviceParam device = newManualDevice(row);
        RecordField::setText(device.address, RecordField::text(row.text));
        device.port = row.port;
        device.httpPort = row.port;
        // The device itself tells its serial number and RTSP port.
        CDeviceOperation operation;
        // The record is passed as filled so far, so address, port, user name and password have to
        // be set before this call.
        const ZK_DEVICE_NET_PARAM net = operation.getNetParam(device);
        RecordField::setText(device.serialNumber, RecordField::text(net.serialNumber));
        // A reported port of 0 counts as none, and 554, the standard RTSP port, is used instead.
        device.rtspPort = net.rtspPort != 0 ? net.rtspPort : 554;
        chosen.push_back(device);
    }
    write(chosen);
}

// Result codes are those of CDeviceOperation. An empty choice keeps result 0 and touches no
// database, yet still ends in showResult() and addFinish, which the wizard needs to bring back its
// closing button.
void CAddComplete::write(const std::vector<__tagZkDeviceParam>& chosen)
{
    // Everything the result page reads is reset first, so a refused write cannot show counts from
    // an earlier one.
    m_deviceCount = 0;
    m_channelCount = 0;
    m_leftOut.clear();
    m_renamed.clear();
    int result = 0;
    if (!chosen.empty()) {
        // What is stored is read and the devices written in one transaction:
        // nothing can slip in between the duplicate checks and the write.
        WriteTransaction transaction;
        // Stays false when the transaction did not open or the stored data could not be read.
        // Either case ends as -1, since without that data duplicates could not be recognised.
        bool readable = false;
        AddPlan plan = transaction.isOpen() ? AddPlan::fromDatabase(&readable) : AddPlan({}, 0);
        if (!readable) {
            result = -1;
        } else {
            for (const __tagZkDeviceParam& device : chosen)
                plan.addDevice(device);
            // Taken over before the write, so the page names the devices left out even when the
            // database then refuses the others.
            m_leftOut = plan.leftOut();
            auto& devices = plan.devices();
            auto& channels = plan.channels();
            // When every chosen device was left out there is nothing to write; result stays 0 and
            // the page says that no devices were added.
            if (!devices.empty()) {
                CDeviceOperation operation;
                result = operation.addDevice(devices.data(), int(devices.size()),
                                             channels.empty() ? nullptr : channels.data(), int(channels.size()));
                // The outcome of the commit replaces the result, so a commit that returns -1 is
                // reported like a refused write.
                if (result == 0)
                    result = transaction.commit();
            }
            // This covers -2 as well: a refusal by the recording server alone still shows the
            // devices and their new names.
            if (result != -1) {
                m_deviceCount = int(devices.size());
                m_channelCount = int(channels.size());
                m_renamed = plan.renamed();
            }
        }
    }
    // The transaction object's scope has ended by now, so it is not kept alive while a message box
    // waits for the user.
    if (result == -1) {
        // Nothing was kept: no device and no channel was added.
        TextMessageBox::information(this, tr("Orvel"), tr("Database error, add a device failure!"), { tr("OK") });
    } else if (result == -2) {
        TextMessageBox::information(this, tr("Orvel"), tr("Server error, restart the server!"), { tr("OK") });
        ServiceActions::restart(this, recordingService, "the recording server refused new devices");
    }
    showResult(result);
    emit addFinish(true, true);
}

void CAddComplete::showResult(int result)
{
    // Index 1 is directly below the title, so this stretch pushes the text away from it. Each call
    // inserts another one; write() calls this once per run.
    m_layout->insertStretch(1, 5);
    m_progress->hide();
    QString title;
    if (result == -1)
        title = tr("Your devices could not be added");
    else if (m_deviceCount == 0)
        title = tr("No devices were added");
    else
        title = tr("Your devices are ready to use");
    m_title->setText(WizardHeading::text(title));
    // The refusal is tested before the zero count, because m_deviceCount is 0 in both cases and
    // the texts differ.
    if (result == -1)
        m_text->setText(tr("Nothing was added: the configuration database did not take the devices. "
                           "Your system is as it was."));
    else if (m_deviceCount == 0)
        m_text->setText(tr("No device and no channel were added to your system."));
    else
        m_text->setText(
            tr("You have now successfully added %1 %2 to your system. Maximum %3 channels can be added.")
                .arg(tr("%n device(s)", nullptr, m_deviceCount), tr("%n channel(s)", nullptr, m_channelCount))
                .arg(ChannelLimit::maximum));
    const QString notes = notesText();
    m_notesLabel->setText(notes);
    m_notesArea->setVisible(!notes.isEmpty());
    // The weight equals that of the stretch at the bottom, so long notes get a fair share of the
    // spare height instead of being squeezed by it.
    if (!notes.isEmpty())
        m_layout->setStretchFactor(m_notesArea, 10);
}

// Builds up to three paragraphs, for no room, duplicates and new names, separated by blank lines.
// The result is empty when there is nothing to tell, and showResult() then hides the notes area.
QString CAddComplete::notesText() const
{
    QStringList noRoom;
    QStringList duplicates;
    for (const AddPlan::LeftOut& device : m_leftOut)
        (device.reason == AddPlan::NoRoom ? noRoom : duplicates) << device.name;
    QStringList paragraphs;
    if (!noRoom.isEmpty())
        paragraphs << tr("%n device(s) not added, as their channels would pass the channel limit:", nullptr,
                         noRoom.size())
                + QLatin1Char('\n') + noRoom.join(QLatin1String(", "));
    if (!duplicates.isEmpty())
        paragraphs << tr("%n device(s) not added, as they already exist:", nullptr, duplicates.size())
                + QLatin1Char('\n') + duplicates.join(QLatin1String(", "));
    if (!m_renamed.isEmpty()) {
        QStringList names;
        for (const AddPlan::Renamed& device : m_renamed)
            names << tr("%1 as %2").arg(device.name, device.storedAs);
        paragraphs << tr("%n device(s) added under another name, as theirs was taken:", nullptr, m_renamed.size())
                + QLatin1Char('\n') + names.join(QLatin1Char('\n'));
    }
    return paragraphs.join(QLatin1String("\n\n"));
}

void CAddComplete::changeProgress(int result)
{
    ++m_finishedResults;
    if (result > 0)
        ++m_deviceCount;
    m_progress->setValue(m_progress->value() + 1);
    if (m_finishedResults == m_expectedResults) {
        showResult(0);
        emit addFinish(true, true);
    }
}
