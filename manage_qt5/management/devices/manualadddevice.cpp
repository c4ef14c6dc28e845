/*
 * Builds the page on which devices are typed, with one table for addresses and one for
 * peer-to-peer serials. Both tables report through btnState, which ignores the reported value,
 * asks both tables again and passes the joint answer on as stateChange. The page itself judges no
 * row: completeness is decided by the tables.
 */
#include "manualadddevice.h"

#include "manualdevicetable.h"
#include "p2ptable.h"
#include "wizardheading.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

CManualAddDevice::CManualAddDevice(QWidget* parent)
    : QWidget(parent)
{
    auto* title = new QLabel(WizardHeading::text(tr("Type IP addresses")),
                             this);
    auto* description = new QLabel(
        tr("<p>Type the address or domain name, port, user name and password of each device you want to add, "
           "or the serial number of each peer-to-peer device. Orvel then checks that it can connect to every "
           "device you typed.</p>"),
        this);
    description->setWordWrap(true);
    description->setContentsMargins(0, 10, 0, 15);

    m_addressTable = new CManualDeviceTable({ tr("Device Address"), tr("Port"), tr("User Name"), tr("Password"),
                                              tr("Channels"), tr("Driver"), QString() },
                                            this);
    m_addressTable->setObjectName(QStringLiteral("ManualAddtb"));
    m_p2pTable = new CP2PTable(this);
    m_p2pTable->setObjectName(QStringLiteral("ManualAddtb"));
    auto* addressGroup = new QGroupBox(tr("Add Hardware Devices"), this);
    (new QVBoxLayout(addressGroup))->addWidget(m_addressTable);
    auto* p2pGroup = new QGroupBox(tr("Add P2P Devices"), this);
    (new QVBoxLayout(p2pGroup))->addWidget(m_p2pTable);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(25, 10, 25, 0);
    layout->addWidget(title);
    layout->addWidget(description);
    layout->addWidget(addressGroup);
    layout->addWidget(p2pGroup);

    // Each table starts with one row to type in. The rows are added before btnState is connected,
    // so nothing the tables report while being filled reaches this page.
    m_addressTable->addItem();
    m_p2pTable->addItem();
    connect(m_addressTable, &CManualDeviceTable::btnState, this, &CManualAddDevice::btnState);
    connect(m_p2pTable, &CP2PTable::btnState, this, &CManualAddDevice::btnState);
}

void CManualAddDevice::btnState(bool)
{
    // Both tables count, whichever reported last: a row begun and left
    // incomplete in either holds Next back, rows left empty (or removed) do not.
    const bool incomplete = m_addressTable->hasIncompleteRow() || m_p2pTable->hasIncompleteRow();
    // One complete address beside an empty serial row gives entries true and incomplete false, so
    // Next is enabled. A half-typed serial in the other table turns it off again.
    const bool entries = m_addressTable->hasEntries() || m_p2pTable->hasEntries();
    emit stateChange(entries && !incomplete, false);
}

void CManualAddDevice::checkP2P(int state)
{
    // The value 2 shows the peer-to-peer table, and every other value shows the address table.
    // Only visibility changes: rows in the hidden table are kept and still count in btnState.
    m_addressTable->setVisible(state != 2);
    m_p2pTable->setVisible(state == 2);
}
