/*
 * Shows one stored device and its channels on two pages and writes the user's changes back. The
 * constructor reads the records once and keeps them in m_device and m_channels as the base for
 * later comparison; m_read tells how that went and decides whether exec() opens the dialog at all.
 * OK runs changeDevInfo, which checks ports and name, makes an edited copy and passes it to
 * writeChanges. There the device is read again inside a transaction, and only the user's own
 * changes are laid over it. The outcome decides whether the dialog stays open or closes.
 */
#include "hardwareproperties.h"
#include "plaintip.h"

#include "columnfit.h"
#include "deviceoperation.h"
#include "devicenames.h"
#include "returnconfirmsfield.h"
#include "textcapvalidator.h"
#include "hardwareedit.h"
#include "portvalidator.h"
#include "recordingservice.h"
#include "serviceactions.h"
#include "recordfield.h"
#include "systeminfo.h"
#include "textmessagebox.h"
#include "writetransaction.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QStackedLayout>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtDebug>

#include <cstring>
#include <memory>

namespace {

const char* const defaultHttpPort = "80";
const char* const defaultRtspPort = "554";

QLabel* rightLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* field(const char* objectName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    return edit;
}

// A port field keeps room for the longest port whole, however much the
// check box beside it takes in a long language.
void roomForAnyPort(QLineEdit* edit)
{
    const QFontMetrics metrics = edit->fontMetrics();
    // What a line edit adds around its text, as its own size hint counts it.
    const int chrome = edit->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
    // With a size hint of 150 and an "x" 8 wide, the surroundings take 150 - 136 = 14; if "65535"
    // is 40 wide, the field gets at least 54. A hint below 17 characters counts as no
    // surroundings, not as negative ones.
    edit->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("65535")) + qMax(chrome, 0));
}

} // namespace

// Reading happens during construction, but a failure shows no message here; it is kept in m_read
// until exec() is called. The zeroed record lets the pages be built even when nothing was read.
CHardwareProperties::CHardwareProperties(const QString& deviceGuid, QWidget* parent)
    : QDialog(parent)
    , m_deviceGuid(deviceGuid)
    , m_device(RecordField::zeroed<__tagZkDeviceParam>())
{
    ReturnConfirmsField::install(this);
    setWindowTitle(tr("Hardware Properties"));

    auto* top = new QLabel(this);
    top->setObjectName(QStringLiteral("top"));

    auto* tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("devSetTree"));
    tree->setFocusPolicy(Qt::NoFocus);
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* namesItem = new QTreeWidgetItem(tree, { tr("Name and Video Channels") });
    // The number is the page's position in m_pages, which ShowItem switches to. It has to match
    // the order in which buildPages adds the pages.
    namesItem->setData(0, Qt::UserRole, 0);
    auto* networkItem = new QTreeWidgetItem(tree, { tr("Network and Device Type") });
    networkItem->setData(0, Qt::UserRole, 1);
    // Wide enough for its page names in every language.
    tree->setMinimumWidth(ColumnFit::treeWidth(tree));

    m_pages = new QStackedLayout;
    auto* grid = new QGridLayout;
    grid->addWidget(tree, 0, 0);
    grid->addLayout(m_pages, 0, 1, 1, 5);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    m_ok = ok;
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addStretch(10);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(750, 650);

    connect(tree, &QTreeWidget::currentItemChanged, this, &CHardwareProperties::ShowItem);
    connect(ok, &QPushButton::clicked, this, &CHardwareProperties::changeDevInfo);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    buildPages();
    // Selected once the pages exist, because the connected ShowItem turns to the item's page at
    // once.
    tree->setCurrentItem(tree->topLevelItem(0));
    if (m_read != Read) {
        // Nothing read is nothing to edit: blank fields would be written over the stored device.
        for (int i = 0; i < m_pages->count(); ++i)
            m_pages->widget(i)->setEnabled(false);
        m_ok->setEnabled(false);
    }
}

CHardwareProperties::~CHardwareProperties()
{
    // The list is held for the dialog's whole life, as a save compares against it; it is null when
    // no channels could be read.
    if (m_channels)
        CSystemInfo::GetInstence()->ReleaseChannelParamList(m_channels);
}

void CHardwareProperties::buildPages()
{
    // The name field and the channel table are filled from the record.
    m_nameEdit = field("hardwareName", this);
    CTextCapValidator::cap(m_nameEdit, 21, int(sizeof m_device.name));
    // A name longer than the field is whole in the tip.
    connect(m_nameEdit, &QLineEdit::textChanged, m_nameEdit, [edit = m_nameEdit](const QString& text) { edit->setToolTip(plainTip(text)); });
    m_channelTable = new QTableWidget(0, 2, this);
    m_channelTable->setObjectName(QStringLiteral("channelTable"));
    // Stands between two needs: the name field and the table must exist because they are filled
    // here, and buildNetworkPage below takes its texts from m_device and the loaded ports.
    readDevice();

    m_pages->addWidget(buildNamePage());
    m_pages->addWidget(buildNetworkPage());
    m_pages->setCurrentIndex(0);

    // The slots are connected after everything is filled, so that setting the loaded values does
    // not count as editing by the user.
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &CHardwareProperties::repDevInfo);
    connect(m_channelTable, &QTableWidget::itemClicked, this, &CHardwareProperties::itemCheck);
    // A box toggled from the keyboard is held to the limit as well.
    connect(m_channelTable, &QTableWidget::itemChanged, this, &CHardwareProperties::itemCheck);
    connect(m_defaultHttpBox, &QCheckBox::stateChanged, this, &CHardwareProperties::stateChanged);
    connect(m_defaultRtspBox, &QCheckBox::stateChanged, this, &CHardwareProperties::stateChanged);
}

void CHardwareProperties::readDevice()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto filter = RecordField::zeroed<__tagZkDeviceParam>();
    RecordField::setText(filter.deviceGuid, m_deviceGuid);
    RecordField::setText(filter.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    // A null list means the read failed, an empty one that the device is no longer stored. The two
    // are kept apart because exec() explains them differently and only the second sends
    // dataChange.
    __tagZkDeviceParamList* devices = info ? info->GetDeviceParam(ZK_REQ_DEVICE_GET, &filter, 1, false) : nullptr;
    if (!devices) {
        qWarning().noquote() << "Hardware properties: the device" << m_deviceGuid << "cannot be read";
        m_read = Unreadable;
    } else if (devices->count > 0) {
        // Copied by value, since the list is released at the end of this method while m_device is
        // needed until the save.
        m_device = devices->list[0];
        m_read = Read;
    } else {
        m_read = Missing;
    }
    m_loadedHttpPort = QString::number(m_device.httpPort);
    m_loadedRtspPort = QString::number(m_device.rtspPort);
    if (m_read == Read) {
        m_loadedName = RecordField::text(m_device.name);
        m_nameEdit->setText(m_loadedName);
        // A stored name longer than the field shows its start.
        m_nameEdit->setCursorPosition(0);
        // Keyed by the one device identifier: one filter record, count 1.
        auto channelFilter = RecordField::zeroed<__tagZkChannelParam>();
        // Takes the identifier's bytes as the record holds them, with no conversion to text and
        // back.
        std::memcpy(channelFilter.deviceGuid, m_device.deviceGuid, sizeof channelFilter.deviceGuid);
        m_channels = info->GetChannelParam(ZK_REQ_DEVICE_GET, &channelFilter, 1, false);
        // Lowering the result to Unreadable makes Read a promise that m_channels is not null;
        // changeDevInfo and writeChanges use the pointer without checking it.
        if (!m_channels) {
            qWarning().noquote() << "Hardware properties: the channels of" << m_deviceGuid << "cannot be read";
            m_read = Unreadable;
        }
    }
    // Runs after a failed read too: without a channel list only the table's headers are set up.
    fillChannels();
    if (devices)
        info->ReleaseDeviceParamList(devices);

    // Without the count the limit cannot be held: no edits then either.
    const int enabled = ChannelLimit::countEnabled();
    // A negative count is a failure, whereas 0 is a valid count.
    if (enabled < 0) {
        qWarning().noquote() << "Hardware properties: the enabled channels cannot be counted";
        // Only Read is lowered; Missing stays as it is, so exec() still reports the device as gone
        // and has the list refreshed.
        if (m_read == Read)
            m_read = Unreadable;
    }
    m_limit = ChannelLimit(qMax(enabled, 0));
}

int CHardwareProperties::exec()
{
    // A device that was not read gets a message in place of the dialog, and the caller sees
    // Rejected as after Cancel. dataChange may be sent from in here, so a caller has to connect it
    // before calling exec(). Opening the dialog by show() or open() would pass by this check.
    if (m_read == Read)
        return QDialog::exec();
    TextMessageBox::failure(parentWidget(), tr("Orvel"), tr("The device could not be read!"),
                            reason(m_read == Missing ? Gone : Unreachable), QString(), tr("OK"));
    // Whoever listed it shows what is stored now.
    if (m_read == Missing)
        emit dataChange();
    return QDialog::Rejected;
}

QString CHardwareProperties::reason(SaveOutcome outcome) const
{
    switch (outcome) {
    case Unreachable:
        return tr("The database cannot be reached.");
    case Refused:
        return tr("The database did not take the changes; none of them was kept.");
    case Gone:
        return tr("The device is no longer stored.");
    // Listed without a text because neither is a failed save; changeDevInfo words the missed
    // server itself.
    case Saved:
    case ServerMissed:
        break;
    }
    return QString();
}

void CHardwareProperties::fillChannels()
{
    m_channelTable->setHorizontalHeaderLabels({ tr("Enable"), tr("Camera") });
    m_channelTable->verticalHeader()->hide();
    m_channelTable->horizontalHeader()->setStretchLastSection(true);
    const int count = m_channels ? m_channels->count : 0;
    for (int i = 0; i < count; ++i) {
        const __tagZkChannelParam& channel = m_channels->list[i];
        m_channelTable->insertRow(i);
        auto* box = new QTableWidgetItem;
        // Leaves out the editable and selectable flags, so the cell can be ticked but not typed in
        // or selected.
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        box->setCheckState(channel.disabled == 0 ? Qt::Checked : Qt::Unchecked);
        m_channelTable->setItem(i, 0, box);
        auto* name = new QTableWidgetItem(RecordField::text(channel.name));
        name->setFlags(Qt::ItemIsEnabled);
        // The column is as wide as the dialog lets it be: a longer name ends in "…".
        name->setToolTip(plainTip(name->text()));
        m_channelTable->setItem(i, 1, name);
        // Row, channel and m_rowEnabled share one position: row 3 is the channel at 3 in the list.
        // applyChannels pairs them by that position, so sorting or removing rows would switch the
        // wrong channels.
        m_rowEnabled.append(channel.disabled == 0);
    }
    m_channelTable->resizeColumnsToContents();
}

QWidget* CHardwareProperties::buildNamePage()
{
    // Made without a parent; adding it to the page's layout below gives it one. The name field and
    // the table move from the dialog into this group in the same way.
    auto* group = new QGroupBox(tr("Hardware name and video channels"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(rightLabel(tr("Hardware name:"), group), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1, 1, 2);
    grid->addWidget(m_channelTable, 1, 0, 10, 3);

    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    return page;
}

QWidget* CHardwareProperties::buildNetworkPage()
{
    auto* network = new QGroupBox(tr("Network"));
    network->setObjectName(QStringLiteral("networkGroup"));
    network->setContentsMargins(10, 10, 10, 0);
    auto* grid = new QGridLayout(network);

    m_addressEdit = field("address", network);
    m_addressEdit->setText(RecordField::text(m_device.address));
    m_addressEdit->setEnabled(false);
    // Each of the four parts runs from 0 to 255 without leading zeros. A validator checks typing
    // and not setText, so the serial number of a peer-to-peer device can still be shown in this
    // field.
    m_addressEdit->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(?:(?:25[0-5]|2[0-4]\\d|((1\\d{2})|([1-9]?\\d)))\\.){3}"
                               "(?:25[0-5]|2[0-4]\\d|((1\\d{2})|([1-9]?\\d)))"),
                Qt::CaseSensitive, QRegExp::RegExp),
        m_addressEdit));
    m_httpPortEdit = field("httpPort", network);
    m_httpPortEdit->setValidator(new PortValidator(m_httpPortEdit));
    m_httpPortEdit->setText(m_loadedHttpPort);
    roomForAnyPort(m_httpPortEdit);
    m_defaultHttpBox = new QCheckBox(tr("Use default HTTP port"), network);
    m_defaultHttpBox->setObjectName(QStringLiteral("defaultHttpPort"));
    m_rtspPortEdit = field("rtspPort", network);
    m_rtspPortEdit->setValidator(new PortValidator(m_rtspPortEdit));
    // Shows the stored port even when it equals the default; the check box starts unticked either
    // way, as it is not derived from the port.
    m_rtspPortEdit->setText(m_loadedRtspPort);
    roomForAnyPort(m_rtspPortEdit);
    m_defaultRtspBox = new QCheckBox(tr("Use default RTSP port"), network);
    m_defaultRtspBox->setObjectName(QStringLiteral("defaultRtspPort"));
    m_userEdit = field("userName", network);
    CTextCapValidator::cap(m_userEdit, 0, int(sizeof m_device.userName));
    m_userEdit->setText(RecordField::text(m_device.userName));
    m_passwordEdit = field("password", network);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    CTextCapValidator::cap(m_passwordEdit, 0, int(sizeof m_device.password));
    m_passwordEdit->setText(RecordField::text(m_device.password));

    grid->addWidget(rightLabel(tr("Address:"), network), 0, 0);
    grid->addWidget(m_addressEdit, 0, 1, 1, 2);
    grid->addWidget(rightLabel(tr("HTTP port:"), network), 1, 0);
    grid->addWidget(m_httpPortEdit, 1, 1);
    grid->addWidget(m_defaultHttpBox, 1, 2);
    grid->addWidget(rightLabel(tr("RTSP port:"), network), 2, 0);
    grid->addWidget(m_rtspPortEdit, 2, 1);
    grid->addWidget(m_defaultRtspBox, 2, 2);
    grid->addWidget(rightLabel(tr("User name:"), network), 4, 0);
    grid->addWidget(m_userEdit, 4, 1, 1, 2);
    grid->addWidget(rightLabel(tr("Password:"), network), 5, 0);
    grid->addWidget(m_passwordEdit, 5, 1, 1, 2);

    auto* type = new QGroupBox(tr("Device type"));
    type->setContentsMargins(10, 10, 10, 0);
    auto* typeGrid = new QGridLayout(type);
    m_typeEdit = field("hardwareType", type);
    m_typeEdit->setText(manufacturerName(m_device, "CHardwareProperties") + QLatin1Char(' ') + deviceKindName(m_device));
    m_typeEdit->setEnabled(false);
    m_serialEdit = field("serialNumber", type);
    m_serialEdit->setText(RecordField::text(m_device.serialNumber));
    m_serialEdit->setEnabled(false);
    typeGrid->addWidget(rightLabel(tr("Hardware type:"), type), 0, 0);
    typeGrid->addWidget(m_typeEdit, 0, 1, 1, 2);
    typeGrid->addWidget(rightLabel(tr("Serial number (Mac address):"), type), 2, 0);
    typeGrid->addWidget(m_serialEdit, 2, 1, 1, 2);

    if (HardwareEdit::isPeerToPeer(m_device)) {
        // Reached by serial number: that is its address here.
        m_addressEdit->setText(RecordField::text(m_device.serialNumber));
        m_serialEdit->clear();
        // Disabling the group disables all its fields, user name and password included. The serial
        // number now shown as the address is not stored as one, because apply() skips address and
        // ports for these devices.
        network->setEnabled(false);
    }

    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(network);
    layout->addWidget(type);
    return page;
}

void CHardwareProperties::ShowItem(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    // The tree reports null when it has no current item; the page shown then stays.
    if (current)
        m_pages->setCurrentIndex(current->data(0, Qt::UserRole).toInt());
}

void CHardwareProperties::itemCheck(QTableWidgetItem* item)
{
    // Names in column 1 carry no box, and a row beyond m_rowEnabled has no known earlier state to
    // compare with.
    if (!item || item->column() != 0 || item->row() >= m_rowEnabled.size())
        return;
    const int row = item->row();
    const bool checked = item->checkState() == Qt::Checked;
    // One toggle by mouse arrives twice, as itemChanged and as itemClicked. Comparing with the
    // state last accepted lets only the first through, so the limit counts each change once.
    if (checked == m_rowEnabled.at(row))
        return;
    if (checked) {
        if (!m_limit.enable()) {
            TextMessageBox::warning(this, tr("Orvel"),
                                    tr("Have exceeded the maximum number of channels supported, "
                                       "please disable other channels"),
                                    { tr("OK") });
            // This sends itemChanged and enters the slot again. m_rowEnabled still holds false for
            // the row, so the inner call returns at once and does not call disable() for a channel
            // that was never enabled.
            item->setCheckState(Qt::Unchecked);
            return;
        }
    } else {
        m_limit.disable();
    }
    // Reached only when the change stands, which keeps m_rowEnabled and m_limit in step.
    m_rowEnabled[row] = checked;
}

void CHardwareProperties::stateChanged(int state)
{
    QLineEdit* edit = nullptr;
    QString fallback;
    QString loaded;
    // One slot serves both boxes, and the sender picks the field, its default and its loaded port.
    // A call from elsewhere changes nothing.
    if (sender() == m_defaultRtspBox) {
        edit = m_rtspPortEdit;
        fallback = QLatin1String(defaultRtspPort);
        loaded = m_loadedRtspPort;
    } else if (sender() == m_defaultHttpBox) {
        edit = m_httpPortEdit;
        fallback = QLatin1String(defaultHttpPort);
        loaded = m_loadedHttpPort;
    } else {
        return;
    }
    edit->setText(fallback);
    edit->setEnabled(false);
    // Unticking brings back the port as loaded, not one typed in between: with 8080 loaded and
    // 9000 typed, ticking the HTTP box shows 80 and unticking it shows 8080.
    if (state == Qt::Unchecked) {
        edit->setText(loaded);
        edit->setEnabled(true);
    }
}

void CHardwareProperties::repDevInfo()
{
    // The result can be ignored here: a taken name has already been put back, and changeDevInfo
    // asks again before it saves.
    if (sender() == m_nameEdit)
        enforceName();
}

// Tells whether a save may go on with the name now in the field. It runs when the field is left
// and again on OK, and may itself change the field's text.
bool CHardwareProperties::enforceName()
{
    const QString text = HardwareEdit::storedName(m_nameEdit->text());
    // The trimmed text goes back into the field because changeDevInfo reads the name from there.
    // It is set only when it differs, as setText moves the cursor to the end.
    if (text != m_nameEdit->text())
        m_nameEdit->setText(text);
    CDeviceOperation::NameUse use = CDeviceOperation::NameFree;
    // An empty name or the device's own needs no question to the database; NameFree stands for
    // both, and checkName sorts them out.
    if (!text.isEmpty() && text != m_loadedName)
        use = CDeviceOperation().isNameUnused(false, text);
    if (use == CDeviceOperation::NamesUnreadable) {
        // Unchecked, the name could be another device's: nothing is saved
        // under it, but the typed name stays for when the database answers.
        TextMessageBox::warning(this, tr("Orvel"), tr("Database error, the name cannot be checked!"), { tr("OK") });
        return false;
    }
    const bool unused = use == CDeviceOperation::NameFree;
    switch (HardwareEdit::checkName(text, m_loadedName, unused)) {
    case HardwareEdit::NameRestored:
        // An emptied field is not an error: with "Gate" loaded, clearing it shows "Gate" again and
        // the save goes on.
        m_nameEdit->setText(m_loadedName);
        return true;
    case HardwareEdit::NameTaken:
        TextMessageBox::warning(this, tr("Orvel"), tr("Name already exists, modify the invalid!"), { tr("OK") });
        m_nameEdit->setText(m_loadedName);
        // False although the field holds a valid name again: OK then stops, and the user sees the
        // loaded name before it is saved in place of the typed one.
        return false;
    case HardwareEdit::NameAccepted:
        break;
    }
    return true;
}

void CHardwareProperties::changeDevInfo()
{
    // Nothing was read: there is no device to write back.
    if (m_read != Read)
        return;
    // The port fields of peer-to-peer devices are disabled and apply() does not use them, so an
    // odd stored port must not block the save.
    if (!HardwareEdit::isPeerToPeer(m_device)
        && (!HardwareEdit::portAcceptable(m_httpPortEdit->text())
            || !HardwareEdit::portAcceptable(m_rtspPortEdit->text()))) {
        TextMessageBox::warning(this, tr("Orvel"), tr("Enter HTTP and RTSP ports from 1 to 65535."), { tr("OK") });
        return;
    }
    // The name may not have been left yet, so the rule has not run on it.
    if (!enforceName())
        return;

    HardwareForm form;
    form.name = m_nameEdit->text();
    form.address = m_addressEdit->text();
    form.httpPort = m_httpPortEdit->text();
    form.rtspPort = m_rtspPortEdit->text();
    form.userName = m_userEdit->text();
    form.password = m_passwordEdit->text();
    // m_device itself stays as loaded. It remains the base for telling what the user changed, also
    // when a failed save is tried again.
    const __tagZkDeviceParam edited = HardwareEdit::apply(m_device, form);

    QVector<bool> enabledByRow;
    for (int row = 0; row < m_channelTable->rowCount(); ++row)
        enabledByRow.append(m_channelTable->item(row, 0)->checkState() == Qt::Checked);
    // m_channels cannot be null here, since the check for Read at the top also stands for a
    // channel list that was read.
    const std::vector<__tagZkChannelParam> channels
        = HardwareEdit::applyChannels(m_channels->list, m_channels->count, enabledByRow);

    const SaveOutcome outcome = writeChanges(edited, channels);
    switch (outcome) {
    case Unreachable:
    case Refused:
        TextMessageBox::failure(this, tr("Orvel"), tr("Device information modify failed!"), reason(outcome),
                                QString(), tr("OK"));
        // Nothing was kept: the edits stay for another OK once the database answers.
        return;
    case Gone:
        TextMessageBox::failure(this, tr("Orvel"), tr("Device information modify failed!"), reason(outcome),
                                QString(), tr("OK"));
        // Unlike the two outcomes above, trying again cannot help, so the dialog closes and
        // dataChange has the listing brought up to date.
        break;
    case ServerMissed: {
        // The database kept the change; only the recording server missed it.
        const int answer = TextMessageBox::warning(
            this, tr("Orvel"),
            tr("The device information was saved, but the recording server could not be told of it. "
               "Restart the recording server now?"),
            { tr("Yes"), tr("No") }, 0, 1);
        if (answer == 0)
            ServiceActions::restartAndReport(this, RecordingService::name, "the recording server missed a device change");
        break;
    }
    case Saved:
        break;
    }
    // Saved, ServerMissed and Gone come here, since in each the caller's listing may be out of
    // date. A failed save has returned above and sends nothing.
    emit dataChange();
    accept();
}

CHardwareProperties::SaveOutcome CHardwareProperties::writeChanges(const __tagZkDeviceParam& edited,
                                                                   const std::vector<__tagZkChannelParam>& channels)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return Unreachable;
    // From the fresh read to the commit one transaction; the recording
    // server hears of the change only after the commit.
    WriteTransaction transaction(info);
    // The returns below that come before commit() leave the open transaction to end with this
    // object's scope.
    if (!transaction.isOpen())
        return Unreachable;

    // Asks for the same device as readDevice did, because what is stored may have changed while
    // the dialog was open.
    auto filter = RecordField::zeroed<__tagZkDeviceParam>();
    std::memcpy(filter.deviceGuid, m_device.deviceGuid, sizeof filter.deviceGuid);
    RecordField::setText(filter.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    // The list has to go back to the CSystemInfo it came from, on whichever return is taken.
    // unique_ptr does not call its deleter for null, and as it is declared after the transaction,
    // the list is released before that ends.
    const auto releaseDevices = [info](__tagZkDeviceParamList* list) { info->ReleaseDeviceParamList(list); };
    const std::unique_ptr<__tagZkDeviceParamList, decltype(releaseDevices)> devices(
        info->GetDeviceParam(ZK_REQ_DEVICE_GET, &filter, 1, false), releaseDevices);
    if (!devices)
        return Unreachable;
    if (devices->count <= 0)
        return Gone;
    // If "Gate" was loaded and left alone while "Yard" was stored from elsewhere, the record
    // written keeps "Yard". A name the user did change replaces the stored one.
    __tagZkDeviceParam device = HardwareEdit::merge(devices->list[0], m_device, edited);

    auto channelFilter = RecordField::zeroed<__tagZkChannelParam>();
    std::memcpy(channelFilter.deviceGuid, m_device.deviceGuid, sizeof channelFilter.deviceGuid);
    const auto releaseChannels = [info](__tagZkChannelParamList* list) { info->ReleaseChannelParamList(list); };
    const std::unique_ptr<__tagZkChannelParamList, decltype(releaseChannels)> stored(
        info->GetChannelParam(ZK_REQ_DEVICE_GET, &channelFilter, 1, false), releaseChannels);
    if (!stored)
        return Unreachable;
    // Built from the channels stored now: one added since loading is kept, and one removed since
    // is not brought back.
    std::vector<__tagZkChannelParam> merged = HardwareEdit::mergeChannels(
        stored->list, stored->count, m_channels->list, m_channels->count, channels);

    CDeviceOperation operation;
    // A device without channels passes null with a count of 0. A negative answer returns before
    // commit(), so the dialog can say that nothing was kept.
    if (operation.modifyDevice(&device, 1, merged.empty() ? nullptr : merged.data(), int(merged.size())) < 0)
        return Refused;
    // On -2 the change is in the database and only the notice to the recording server failed, so
    // it must not be reported as refused. Any answer other than 0 and -2 counts as not kept.
    switch (transaction.commit()) {
    case 0:
        return Saved;
    case -2:
        return ServerMissed;
    default:
        return Refused;
    }
}
