/*
 * Runs the connection tests for the rows handed over by the entry page and shows how many devices
 * will be added. loadDevices copies each valid row into a check table, which starts its test at
 * once. The tables then report a chosen count through setCheckCount and a finished flag through
 * btnState; this page combines both pairs of values into the heading, the count line and the state
 * of Next.
 */
#include "manualcheckdevice.h"

#include "channellimit.h"
#include "manualcheckmodel.h"
#include "manualdevicetable.h"
#include "p2pcheckmodel.h"
#include "p2pchecktable.h"
#include "p2ptable.h"
#include "wizardheading.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

CManualCheckDevice::CManualCheckDevice(QWidget* parent)
    : QWidget(parent)
{
    m_title = new QLabel(this);
    m_description = new QLabel(this);
    m_description->setWordWrap(true);
    m_description->setContentsMargins(0, 10, 0, 15);
    showTesting();
    m_addressTable = new CManualDeviceTable({ tr("IP Address"), tr("Port"), tr("User Name"), tr("Password"),
                                              tr("Channels"), tr("Driver"), tr("Status") },
                                            this);
    m_addressTable->setObjectName(QStringLiteral("ManualAddtb"));
    m_p2pTable = new CP2PCheckTable(this);
    m_p2pTable->setObjectName(QStringLiteral("ManualAddtb"));
    auto* addressGroup = new QGroupBox(tr("Hardware Devices"), this);
    (new QVBoxLayout(addressGroup))->addWidget(m_addressTable);
    auto* p2pGroup = new QGroupBox(tr("P2P Devices"), this);
    (new QVBoxLayout(p2pGroup))->addWidget(m_p2pTable);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lbSelected"));
    showCount();

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(25, 10, 25, 0);
    layout->addWidget(m_title);
    layout->addWidget(m_description);
    layout->addWidget(addressGroup);
    layout->addWidget(p2pGroup);
    layout->addWidget(m_count);

    connect(m_addressTable, &CManualDeviceTable::changeCount, this, &CManualCheckDevice::setCheckCount);
    connect(m_p2pTable, &CP2PCheckTable::changeCount, this, &CManualCheckDevice::setCheckCount);
    connect(m_addressTable, &CManualDeviceTable::btnState, this, &CManualCheckDevice::btnState);
    connect(m_p2pTable, &CP2PCheckTable::btnState, this, &CManualCheckDevice::btnState);
}

void CManualCheckDevice::showTesting()
{
    m_title->setText(WizardHeading::text(tr("Verifying connection to hardware...")));
    m_description->setText(tr("<p>Orvel is searching for compatible hardware on the specified IP addresses.</p>"));
}

void CManualCheckDevice::showCompleted()
{
    m_title->setText(WizardHeading::text(tr("Verifying process completed.")));
    m_description->clear();
}

void CManualCheckDevice::showCount()
{
    // tr() replaces %n with m_total and arg() replaces %1: with 3 rows loaded and one chosen in
    // each table, the line reads "2 of 3".
    m_count->setText(
        tr("%1 of %n device(s) will be added to your system.", nullptr, m_total).arg(m_p2pChosen + m_addressChosen));
}

// Expects empty check tables: the row counters start at 0 and the handed-over lists are only
// appended to.
void CManualCheckDevice::loadDevices(CManualDeviceTable* entryTable, CP2PTable* p2pEntryTable,
                                     const CheckPageCredentials& typedBefore)
{
    m_total = 0;
    int addressRows = 0;
    int p2pRows = 0;
    for (int i = 0; entryTable && i < entryTable->rowCount(); ++i) {
        // Incomplete and duplicate rows stay behind, so i is no index into the check table. If
        // entry rows 0 and 2 are valid, they become check rows 0 and 1, which is what addressRows
        // counts.
        if (entryTable->isRowValid(i)) {
            const Manual_Device_Info handed = entryTable->rowEntry(i);
            const CheckPageCredentials::Start start = typedBefore.startFor(handed);
            // Keeps the row as it was handed over, before remembered credentials replace anything.
            // rememberCredentials pairs this list with the check rows by index, so each append
            // needs its matching addItem.
            m_handedAddresses.append(handed);
            m_addressTable->addItem(start.entry);
            if (start.outcome == CheckPageCredentials::Dropped)
                m_addressTable->checkRow(addressRows)->setNote(droppedNote());
            ++addressRows;
        }
    }
    for (int i = 0; p2pEntryTable && i < p2pEntryTable->rowCount(); ++i) {
        if (p2pEntryTable->isRowValid(i)) {
            const Manual_Device_Info handed = p2pEntryTable->rowEntry(i);
            const CheckPageCredentials::Start start = typedBefore.startFor(handed);
            m_handedP2P.append(handed);
            m_p2pTable->addItem(start.entry);
            if (start.outcome == CheckPageCredentials::Dropped)
                m_p2pTable->row(p2pRows)->setNote(droppedNote());
            ++p2pRows;
        }
    }
    m_total = addressRows + p2pRows;
    // A table without rows has no test that could report it finished. Without this, btnState would
    // wait for it forever and Next would stay off.
    if (addressRows == 0)
        m_addressDone = true;
    if (p2pRows == 0)
        m_p2pDone = true;
    // Rows report while they are being added, when m_total is still 0, so the line has to be
    // written again with the final total.
    showCount();
    if (m_total == 0) {
        // Nothing was ready to test: say so instead of waiting for tests that never run.
        m_title->setText(WizardHeading::text(tr("Nothing to verify.")));
        m_description->setText(tr("No complete device was typed. Go back to complete or correct the rows."));
        emit stateChange(false, false);
    }
}

QString CManualCheckDevice::droppedNote() const
{
    return tr("The user name and password typed here before were dropped: they were changed on the previous page.");
}

void CManualCheckDevice::rememberCredentials(CheckPageCredentials* into) const
{
    // Stores the handed-over row together with what its check row holds now, so a later page can
    // tell whether the typed credentials still fit the entry.
    for (int i = 0; i < m_handedAddresses.size() && i < m_addressTable->checkRowCount(); ++i)
        into->remember(m_handedAddresses.at(i), m_addressTable->checkRowEntry(i));
    for (int i = 0; i < m_handedP2P.size() && i < m_p2pTable->rowCount(); ++i)
        into->remember(m_handedP2P.at(i), m_p2pTable->rowEntry(i));
}

void CManualCheckDevice::setCheckCount(int checked)
{
    // The reporting table is known only through sender(), so this slot must be reached by signal.
    // A direct call would be booked to the address table.
    if (sender() == m_p2pTable)
        m_p2pChosen = checked;
    else
        m_addressChosen = checked;
    showCount();
}

void CManualCheckDevice::btnState(bool state)
{
    if (sender() == m_p2pTable)
        m_p2pDone = state;
    else
        m_addressDone = state;
    // With nothing chosen there is nothing to add, so Next stays off even when all tests are over.
    // The address table sends its count before its finished flag, so the sums here are already up
    // to date.
    if (m_p2pChosen + m_addressChosen == 0) {
        emit stateChange(false, false);
        if (state)
            showCompleted();
        else
            showTesting();
    } else if (m_p2pDone && m_addressDone) {
        emit stateChange(true, false);
        showCompleted();
    } else {
        emit stateChange(false, false);
        showTesting();
    }
}

bool CManualCheckDevice::checkChannelLimit()
{
    // Channels, not devices: a recorder brings all of its channels.
    int chosen = 0;
    // A negative channel count adds nothing instead of lowering the sum. A checked recorder with
    // 16 channels and a checked camera with 1 give 17.
    for (int i = 0; i < m_p2pTable->rowCount(); ++i)
        if (m_p2pTable->isChecked(i))
            chosen += qMax(m_p2pTable->rowEntry(i).channelCount, 0);
    for (int i = 0; i < m_addressTable->checkRowCount(); ++i)
        if (m_addressTable->isChecked(i))
            chosen += qMax(m_addressTable->checkRowEntry(i).channelCount, 0);
    return ChannelLimit::confirmAdding(this, chosen);
}
