/*
 * Edits the network settings of one device found by a search and sends them to it. modifyDev reads
 * the fields into a NetSettingsForm, has it checked, asks about an address that is already in use
 * and only then connects, logs in, sends and closes the connection. Until the settings are sent, a
 * failure leaves the dialog open for another try. m_record stays as the search found it and is the
 * base for each attempt, while m_takenSettings changes only once the device has accepted.
 */
#include "modifydev.h"
#include "plaintip.h"

#include "textcapvalidator.h"
#include "netsettingsform.h"
#include "portvalidator.h"
#include "recordfield.h"
#include "storeddevices.h"
#include "textmessagebox.h"
#include "zkclientsdk.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtDebug>

namespace {

QLineEdit* addressField(const char* objectName, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    // A 0 in the mask allows a digit but does not demand one, so a half-typed address gets through
    // and an empty field still reads as its dots. The form's check in modifyDev has to catch both.
    edit->setInputMask(QStringLiteral("000.000.000.000;"));
    edit->setText(text);
    return edit;
}

QLineEdit* portField(const char* objectName, int port, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    edit->setValidator(new PortValidator(edit));
    // The validator lets the field be emptied while typing, so a missing port is refused later, in
    // modifyDev.
    edit->setText(QString::number(port));
    return edit;
}

} // namespace

// The record is copied twice: m_record for the device as found, m_takenSettings for what it is
// known to have. Both are equal until a change succeeds.
CModifyDev::CModifyDev(ZK_DEVICE_NET_PARAM searchRecord, QWidget* parent)
    : QDialog(parent)
    , m_record(searchRecord)
    , m_takenSettings(searchRecord)
{
    setWindowTitle(tr("Modify Device Configuration Information"));
    buildWidgets();
    connect(m_modifyButton, &QPushButton::clicked, this, &CModifyDev::modifyDev);
}

void CModifyDev::buildWidgets()
{
    m_nameEdit = new QLineEdit(RecordField::text(m_record.name), this);
    m_nameEdit->setObjectName(QStringLiteral("deviceName"));
    // Shown only to identify the device; modifyDev does not read it back.
    m_nameEdit->setEnabled(false);
    // A long name shows its start, and whole as the tip.
    m_nameEdit->setCursorPosition(0);
    m_nameEdit->setToolTip(plainTip(m_nameEdit->text()));
    m_addressEdit = addressField("address", RecordField::text(m_record.address), this);
    m_maskEdit = addressField("subnetMask", RecordField::text(m_record.subnetMask), this);
    m_gatewayEdit = addressField("gateway", RecordField::text(m_record.gateway), this);
    m_dnsEdit = addressField("dns", RecordField::text(m_record.dns), this);
    m_httpPortEdit = portField("httpPort", m_record.httpPort, this);
    m_rtspPortEdit = portField("rtspPort", m_record.rtspPort, this);
    m_dhcpBox = new QCheckBox(tr("DHCP Eanble"), this);
    m_dhcpBox->setObjectName(QStringLiteral("dhcp"));
    m_dhcpBox->setChecked(m_record.dhcp != 0);
    m_userEdit = new QLineEdit(QStringLiteral("admin"), this);
    m_userEdit->setObjectName(QStringLiteral("userName"));
    CTextCapValidator::cap(m_userEdit, 0, int(sizeof(ZK_DEVICE_PARAM::userName)));
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("password"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    CTextCapValidator::cap(m_passwordEdit, 0, int(sizeof(ZK_DEVICE_PARAM::password)));
    m_modifyButton = new QPushButton(tr("Modify"), this);
    m_modifyButton->setObjectName(QStringLiteral("modify"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    // The position is also the grid row. The first three entries are the ones that ONVIF devices
    // keep, so a new entry placed among them shifts what gets hidden.
    const QList<QPair<QString, QLineEdit*>> rows = {
        { tr("Device Name:"), m_nameEdit }, { tr("IP Address:"), m_addressEdit },
        { tr("Subnet Mask"), m_maskEdit },  { tr("GateWay:"), m_gatewayEdit },
        { tr("DNS:"), m_dnsEdit },          { tr("HTTP Port"), m_httpPortEdit },
        { tr("RTSP Port:"), m_rtspPortEdit },
    };
    const bool onvif = NetSettingsForm::isOnvif(m_record);
    for (int row = 0; row < rows.size(); ++row) {
        auto* label = new QLabel(rows.at(row).first, this);
        grid->addWidget(label, row, 0);
        grid->addWidget(rows.at(row).second, row, 1);
        // ONVIF devices take only an address and a mask.
        if (onvif && row >= 3) {
            // Hidden fields still hold the values of the search record, and modifyDev reads them
            // like the others. That is why the form's check is told whether the device is ONVIF.
            label->hide();
            rows.at(row).second->hide();
        }
    }
    // The rows from 7 on are fixed numbers that follow the seven entries above; another entry
    // means moving them all.
    grid->addWidget(m_dhcpBox, 7, 0);
    m_dhcpBox->setVisible(!onvif);
    grid->addWidget(new QLabel(tr("Username:"), this), 8, 0);
    grid->addWidget(m_userEdit, 8, 1);
    grid->addWidget(new QLabel(tr("Password"), this), 9, 0);
    grid->addWidget(m_passwordEdit, 9, 1);
    grid->addWidget(m_modifyButton, 10, 1);
}

// Returns true when the settings may be sent: the address is unchanged, was confirmed before,
// belongs to no stored device, or the user agrees now.
bool CModifyDev::confirmAddress(const ZK_DEVICE_NET_PARAM& settings)
{
    const QString address = RecordField::text(settings.address);
    if (address == RecordField::text(m_record.address) || address == m_confirmedAddress)
        return true;
    StoredDevices stored;
    QString text;
    // A failed read is not taken as a free address; the user is told that it is unknown and
    // decides.
    if (!stored.read()) {
        text = tr("The stored devices could not be read, so it is not known whether another device is stored at "
                  "%1. Send the settings anyway?")
                   .arg(address);
    } else {
        const QString owner = stored.nameAtAddress(address);
        // Null means that no stored device has the address. An owner whose name is merely empty
        // would still bring up the question.
        if (owner.isNull())
            return true;
        text = tr("%1 is the address of the stored device \"%2\": both would be reached there. Send the settings "
                  "anyway?")
                   .arg(address, owner);
    }
    // The answer is the button's position: 0 is Send, and anything else stops here.
    if (TextMessageBox::warning(this, tr("warning"), text, { tr("Send"), tr("Cancel") }, 1, 1) != 0)
        return false;
    // Kept so that another try after a wrong password does not ask about the same address again.
    // Only the latest one is remembered, so going back to an earlier choice asks anew.
    m_confirmedAddress = address;
    return true;
}

QString CModifyDev::userName() const
{
    return m_userEdit->text();
}

QString CModifyDev::password() const
{
    return m_passwordEdit->text();
}

void CModifyDev::warn(const QString& text)
{
    TextMessageBox::warning(this, tr("warning"), text, { tr("Ok") });
}

// The cheap checks come first and the connection last, so nothing is opened for input that would
// be refused anyway.
void CModifyDev::modifyDev()
{
    NetSettingsForm form;
    form.address = m_addressEdit->text();
    form.subnetMask = m_maskEdit->text();
    form.gateway = m_gatewayEdit->text();
    form.dns = m_dnsEdit->text();
    form.httpPort = m_httpPortEdit->text();
    form.rtspPort = m_rtspPortEdit->text();
    form.dhcp = m_dhcpBox->isChecked();
    // A half-typed setting would leave the device unreachable: refuse it before connecting.
    switch (form.problem(NetSettingsForm::isOnvif(m_record))) {
    case NetSettingsForm::IncompleteAddress:
        warn(tr("Enter complete addresses (four numbers from 0 to 255)."));
        return;
    case NetSettingsForm::MissingPort:
        warn(tr("Enter the HTTP and RTSP ports."));
        return;
    case NetSettingsForm::Complete:
        break;
    }

    // The address is taken from the same apply() that later makes the record to send, so the user
    // confirms exactly what goes out.
    if (!confirmAddress(form.apply(m_record)))
        return;

    // Built from the search record and not from the form: the device still has its old settings
    // until the new ones are sent.
    ZK_DEVICE_PARAM device = NetSettingsForm::connection(m_record, m_userEdit->text(), m_passwordEdit->text());
    const int handle = ZkSdkConnectDevice(&device, 1);
    qDebug().noquote() << "ZkSdkConnectDevice: " << handle;
    if (handle < 0) {
        warn(tr("Connecting device failed"));
        return;
    }
    // Once the connection is open, each way out has to run this, or the handle would stay open.
    // Logging out needs the connection, so it comes before disconnecting.
    auto close = [handle] {
        qDebug().noquote() << "ZkSdkLogoutDevice: " << ZkSdkLogoutDevice(handle);
        qDebug().noquote() << "ZkSdkDisConnectDevice: " << ZkSdkDisConnectDevice(handle);
    };
    const int login = ZkSdkLoginDevice(handle);
    qDebug().noquote() << "ZkSdkLoginDevice: " << login;
    if (login < 0) {
        // Closed before the warning, which waits for the user, so the device is not held
        // meanwhile.
        close();
        warn(tr("User name or Password error"));
        return;
    }

    // Starts from the found record, so whatever the form does not cover is handed over from there.
    ZK_DEVICE_NET_PARAM settings = form.apply(m_record);
    const int set = ZkSdkSetNetParam(handle, ZK_REQ_NET_PARAM_SET, &settings, 1, nullptr, this);
    qDebug().noquote() << "ZkSdkSetNetParam: " << set;
    if (set < 0) {
        warn(tr("Modification fails"));
    } else {
        // Set together and only on success, so m_takenSettings holds new values exactly when
        // m_taken was set here.
        m_taken = true;
        m_takenSettings = settings;
    }
    close();
    // The dialog ends as accepted after a refused change too; m_taken is what tells the two
    // outcomes apart.
    accept();
}
