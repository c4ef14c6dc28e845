/*
 * Builds one row of input fields and keeps two separate verdicts on it: whether it is complete,
 * held in m_valid, and whether it repeats another device, held in the visibility of the message
 * label. An edit to a text field runs strChanged, which renews the first, emits btnState and then
 * renews the second. Choosing a driver may rewrite the channel count and so start the same path.
 * entry() packs the fields into the plain record that ManualDrivers works from.
 */
#include "manualtablemodel.h"
#include "plaintip.h"

#include "cedit.h"
#include "cellwidth.h"
#include "deviceoperation.h"
#include "manualdriverbox.h"
#include "portvalidator.h"
#include "recordfield.h"
#include "textcapvalidator.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

namespace {

QLineEdit* field(const char* objectName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    return edit;
}

} // namespace

CManualTableModel::CManualTableModel(QWidget* parent)
    : QWidget(parent)
{
    m_address = new CEdit(this);
    m_address->setObjectName(QStringLiteral("edtHeadIP"));
    // Takes two or more labels joined by dots, each of 1 to 63 letters, digits or hyphens and not
    // starting with a hyphen; one closing dot is allowed.
    m_address->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("[a-zA-Z0-9][-a-zA-Z0-9]{0,62}(\\.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+\\.?"),
                Qt::CaseSensitive, QRegExp::RegExp),
        m_address));
    // The record holds 1023 bytes of it; the pattern allows only ASCII.
    m_address->setMaxLength(1023);
    m_port = field("edtHeadPort", this);
    // The default port and channel count are set before the signals are connected, so a new row
    // runs no strChanged and starts as not valid.
    m_port->setText(QStringLiteral("80"));
    m_port->setValidator(new PortValidator(m_port));
    m_user = field("edtHeadUser", this);
    // The byte limit is the size of the SDK record's own field, so it follows if that record
    // changes.
    CTextCapValidator::cap(m_user, 21, int(sizeof(ZK_DEVICE_PARAM::userName)));
    m_password = field("edtHeadPass", this);
    CTextCapValidator::cap(m_password, 21, int(sizeof(ZK_DEVICE_PARAM::password)));
    m_password->setEchoMode(QLineEdit::Password);
    m_driver = new QComboBox(this);
    m_driver->setObjectName(QStringLiteral("edtHeadType"));
    // The position in this list is stored as driverIndex and picks the attempts: the fourth name,
    // index 3, has to be the DVR in ManualDrivers as well.
    m_driver->addItems(ManualDriverBox::names());
    m_channels = field("edtChnCount", this);
    m_channels->setText(QStringLiteral("1"));
    m_channels->setValidator(new QIntValidator(1, 255, m_channels));
    m_message = new QLabel(tr("  Device already exists"), this);
    m_message->hide();
    m_remove = new QPushButton(tr("Remove"), this);
    m_remove->setObjectName(QStringLiteral("btnRemoveRow"));
    m_remove->hide();
    // A message or the button coming and going moves no field.
    CellWidth::holdPlace(m_message);
    CellWidth::holdPlace(m_remove);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Laid out from cells(), so the order on screen is the order in which the widths are handed
    // out.
    for (QWidget* w : cells())
        layout->addWidget(w);
    layout->addStretch(10);

    connect(m_driver, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CManualTableModel::setChnEnabled);
    connect(m_address, &CEdit::focusIn, this, &CManualTableModel::isClicked);
    for (QLineEdit* e : { static_cast<QLineEdit*>(m_address), m_port, m_user, m_password, m_channels })
        connect(e, &QLineEdit::textChanged, this, &CManualTableModel::strChanged);
    // A user name longer than its column is whole in the tip.
    connect(m_user, &QLineEdit::textChanged, m_user, [edit = m_user](const QString& text) { edit->setToolTip(plainTip(text)); });
    connect(m_remove, &QPushButton::clicked, this, &CManualTableModel::removeRequested);
}

// The column order of the row. cellNeeds() has to list its widths in the same order and number, or
// a width would land on the wrong field.
QList<QWidget*> CManualTableModel::cells() const
{
    return { m_address, m_port, m_user, m_password, m_channels, m_driver, m_message, m_remove };
}

QVector<int> CManualTableModel::cellNeeds() const
{
    // Sample texts stand for the widest usual content, so the columns do not depend on what has
    // been typed. The message is measured with both of its wordings.
    return { CellWidth::edit(m_address, QStringLiteral("255.255.255.255")),
             CellWidth::edit(m_port, QStringLiteral("65535")),
             CellWidth::editChars(m_user, 10),
             CellWidth::editMasked(m_password, 8),
             CellWidth::edit(m_channels, QStringLiteral("255")),
             m_driver->sizeHint().width(),
             CellWidth::label(m_message, { tr("  Device already exists"), tr("  Repeat to add equipment") }),
             m_remove->sizeHint().width() };
}

void CManualTableModel::setColumnWidths(const TableColumns& columns)
{
    CellWidth::pin(cells(), columns);
}

void CManualTableModel::setRemovable(bool removable)
{
    m_remove->setVisible(removable);
}

bool CManualTableModel::isDuplicate() const
{
    // isHidden() tells whether the label itself was hidden, where isVisible() would also be false
    // while the whole page is out of sight. The mark can thus be read from another page.
    return !m_message->isHidden();
}

QString CManualTableModel::message() const
{
    return m_message->isHidden() ? QString() : m_message->text();
}

QString CManualTableModel::address() const
{
    return m_address->text();
}

QString CManualTableModel::portText() const
{
    return m_port->text();
}

void CManualTableModel::isClicked()
{
    // Only the first focus on the address is reported; later ones just raise the count.
    if (m_clicked == 0)
        emit clicked();
    ++m_clicked;
}

void CManualTableModel::setChnEnabled(int index)
{
    // The two IP-camera drivers have one channel.
    if (index == 1 || index == 2) {
        // If the count was another number, this change runs strChanged too. The 1 stays when a
        // driver with more channels is chosen afterwards.
        m_channels->setText(QStringLiteral("1"));
        m_channels->setEnabled(false);
    } else {
        m_channels->setEnabled(true);
    }
}

void CManualTableModel::strChanged(const QString&)
{
    // A port or channel count that is empty or out of range leaves the row incomplete:
    // an empty port would otherwise send a typed address down the peer-to-peer road.
    m_valid = !m_address->text().isEmpty() && !m_user->text().isEmpty() && !m_password->text().isEmpty()
        && m_port->hasAcceptableInput() && m_channels->hasAcceptableInput();
    // m_valid is already set here, so a listener that asks isValid() gets the answer for the new
    // text.
    emit btnState();
    checkDuplicate();
}

void CManualTableModel::recheckDuplicate()
{
    // Emits no btnState, so a listener of that signal can call this without setting it off again.
    checkDuplicate();
}

void CManualTableModel::checkDuplicate()
{
    // A row without an address repeats nothing, so an old mark is cleared without asking.
    if (m_address->text().isEmpty()) {
        m_message->hide();
        return;
    }
    // The same address with another port is passed on as a different pair. An empty port reads as
    // 0.
    switch (checkDeviceRepeat(m_address->text(), m_port->text().toInt())) {
    case -2:
        m_message->setText(tr("  Repeat to add equipment"));
        m_message->show();
        break;
    case -1:
        m_message->setText(tr("  Device already exists"));
        m_message->show();
        break;
    case -3:
        // Whether it is stored is not known now: the mark stays as it was.
        break;
    default:
        m_message->hide();
        break;
    }
}

Manual_Device_Info CManualTableModel::entry() const
{
    // Zeroed first, so no field of the plain record is left undefined.
    auto info = RecordField::zeroed<Manual_Device_Info>();
    RecordField::setText(info.text, m_address->text());
    // toInt() turns an empty field into 0, and port 0 means peer-to-peer to ManualDrivers. Check
    // isValid() before using the entry of a typed address.
    info.port = m_port->text().toInt();
    RecordField::setText(info.userName, m_user->text());
    RecordField::setText(info.password, m_password->text());
    info.driverIndex = m_driver->currentIndex();
    info.channelCount = m_channels->text().toInt();
    return info;
}
