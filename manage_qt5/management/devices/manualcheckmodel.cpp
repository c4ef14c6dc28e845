/*
 * Shows one typed device and drives its connection test. setDevice fills the fields and starts a
 * test thread, whose callbacks deliver device kind, serial number and final state. setShowState is
 * the centre: it switches fields, progress and buttons for each state and emits btnState so that
 * the table can count again. A device that proves to be a duplicate goes through refuse instead,
 * before a retry as well as after a successful test.
 */
#include "manualcheckmodel.h"
#include "plaintip.h"

#include "cellwidth.h"
#include "checkrowlayout.h"
#include "connetthread.h"
#include "deviceoperation.h"
#include "manualdriverbox.h"
#include "portvalidator.h"
#include "recordfield.h"
#include "textcapvalidator.h"
#include "zkrecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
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

CManualCheckModel::CManualCheckModel(QWidget* parent)
    : QWidget(parent)
{
    // Registered by name so that the struct can be an argument of queued signals between threads.
    qRegisterMetaType<Manual_Device_Info>("Manual_Device_Info");
    m_selected = new QCheckBox(this);
    m_selected->setObjectName(QStringLiteral("MSDevice"));
    // The box can be used only after a passed test; setShowState(Connected) enables it.
    m_selected->setEnabled(false);
    m_selected->setFocusPolicy(Qt::NoFocus);
    m_address = field("edtHeadIPck", this);
    m_address->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(?:(?:25[0-5]|2[0-4]\\d|((1\\d{2})|([1-9]?\\d)))\\.){3}"
                               "(?:25[0-5]|2[0-4]\\d|((1\\d{2})|([1-9]?\\d)))"),
                Qt::CaseSensitive, QRegExp::RegExp),
        m_address));
    m_port = field("edtHeadPort", this);
    m_port->setValidator(new PortValidator(m_port));
    m_user = field("edtHeadUser", this);
    // The size comes from the record field itself through sizeof, so the cap follows a change of
    // that struct.
    CTextCapValidator::cap(m_user, 21, int(sizeof(ZK_DEVICE_PARAM::userName)));
    // A user name longer than its column is whole in the tip.
    connect(m_user, &QLineEdit::textChanged, m_user, [edit = m_user](const QString& text) { edit->setToolTip(plainTip(text)); });
    m_password = field("edtHeadPass", this);
    CTextCapValidator::cap(m_password, 21, int(sizeof(ZK_DEVICE_PARAM::password)));
    m_password->setEchoMode(QLineEdit::Password);
    m_driver = new QComboBox(this);
    m_driver->setObjectName(QStringLiteral("edtHeadType"));
    m_driver->addItems(ManualDriverBox::names());
    m_channels = field("edtChnCount", this);
    m_channels->setValidator(new QIntValidator(1, 255, m_channels));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("HeadStatus"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("HeadStatus"));
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setFormat(tr("Connecting..."));
    m_progress->setRange(0, 100);
    m_tryAgain = new QPushButton(tr("Try again"), this);
    m_tryAgain->setObjectName(QStringLiteral("Headbtn"));
    m_stop = new QPushButton(tr("Stop"), this);
    m_stop->setObjectName(QStringLiteral("Headbtn"));

    m_buttons = CheckRowLayout::buttonCell(this, m_tryAgain, m_stop);
    m_statusLine = CheckRowLayout::build(this, cells(), m_status);

    // Connected after the driver list is filled: addItems moves the index from -1 to 0, which
    // would call setChnEnabled while m_channels is not yet created.
    connect(m_driver, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CManualCheckModel::setChnEnabled);
    // A passed device the user unchecks is no longer one to add.
    connect(m_selected, &QCheckBox::toggled, this, [this] {
        // The test on m_passed also silences toggles made by the code itself. setShowState and
        // refuse change the box while m_passed is false, then emit btnState once on their own.
        if (m_passed)
            emit btnState();
    });
    connect(m_tryAgain, &QPushButton::clicked, this, &CManualCheckModel::btnClicked);
    connect(m_stop, &QPushButton::clicked, this, &CManualCheckModel::btnClicked);
}

QList<QWidget*> CManualCheckModel::cells() const
{
    // The order is the column order. cellNeeds lists its nine widths in the same order, so a cell
    // added or moved here must change there too.
    return { m_selected, m_address, m_port, m_user, m_password, m_channels, m_driver, m_progress, m_buttons };
}

QVector<int> CManualCheckModel::cellNeeds() const
{
    return { m_selected->sizeHint().width(),
             CellWidth::edit(m_address, QStringLiteral("255.255.255.255")),
             CellWidth::edit(m_port, QStringLiteral("65535")),
             CellWidth::editChars(m_user, 10),
             CellWidth::editMasked(m_password, 8),
             CellWidth::edit(m_channels, QStringLiteral("255")),
             m_driver->sizeHint().width(),
             CellWidth::progress(m_progress, { tr("Connecting..."), tr("Connected") }),
             CheckRowLayout::buttonCellNeed(m_tryAgain, m_stop) };
}

void CManualCheckModel::setColumnWidths(const TableColumns& columns)
{
    CheckRowLayout::place(cells(), m_statusLine, columns);
}

void CManualCheckModel::setDevice(Manual_Device_Info device)
{
    m_address->setText(RecordField::text(device.text));
    m_port->setText(QString::number(device.port));
    m_user->setText(RecordField::text(device.userName));
    m_password->setText(RecordField::text(device.password));
    // Set before the driver: choosing driver 1 or 2 overwrites the count with 1 through
    // setChnEnabled. In the other order, a handed-over 8 would replace that 1.
    m_channels->setText(QString::number(device.channelCount));
    m_driver->setCurrentIndex(device.driverIndex);
    // Must come before startCheck, because it clears the serial number and channel count that the
    // new test will deliver. It also disables the fields the driver change may just have enabled.
    setShowState(CConnetThread::Testing);
    startCheck();
}

void CManualCheckModel::setNote(const QString& note)
{
    m_note = note;
    // Draws the current status again so that the note appears at once, without waiting for the
    // next state.
    showStatus(m_statusText);
}

void CManualCheckModel::showStatus(const QString& text)
{
    m_statusText = text;
    CheckRowLayout::showStatus(m_status, text, m_note);
}

Manual_Device_Info CManualCheckModel::entry() const
{
    // Starts from a zeroed record. A port or channel field left empty is read as 0 by toInt, and
    // kind and protocol are 0 unless a test has reported them.
    auto info = RecordField::zeroed<Manual_Device_Info>();
    RecordField::setText(info.text, m_address->text());
    info.port = m_port->text().toInt();
    RecordField::setText(info.userName, m_user->text());
    RecordField::setText(info.password, m_password->text());
    info.driverIndex = m_driver->currentIndex();
    info.channelCount = m_channels->text().toInt();
    info.deviceKind = m_deviceKind;
    info.protocol = m_protocol;
    return info;
}

QString CManualCheckModel::address() const
{
    return m_address->text();
}

QString CManualCheckModel::portText() const
{
    return m_port->text();
}

void CManualCheckModel::startCheck()
{
    // The callback that stores serial number and channels has to run before the one reporting
    // Connected, since testEnded reads both. The address of m_thread is passed so that the row can
    // later stop this test.
    CConnetThread::startForRow(
        entry(), this, &m_thread, [this](int state) { testEnded(state); },
        [this](int kind, int protocol) { setDeviceType(kind, protocol); },
        [this](const QString& serial, int channels) {
            m_serial = serial;
            m_reportedChannels = channels;
        });
}

void CManualCheckModel::testEnded(int state)
{
    // The same device under another address or port is known by its serial number.
    if (state == CConnetThread::Connected) {
        // The table's slot runs during this emit and refills the pending lists, so the comparison
        // on the next line sees the other rows as they are now.
        emit aboutToCheck();
        const QString repeat = repeatMessage(checkSerialRepeat(m_serial));
        if (!repeat.isEmpty()) {
            refuse(repeat);
            return;
        }
    }
    setShowState(state);
}

QString CManualCheckModel::repeatMessage(int code) const
{
    // Any code other than -2 and -1 gives an empty text, which callers take as leave to go on.
    if (code == -2)
        return tr("  Repeat to add equipment");
    if (code == -1)
        return tr("  Device already exists");
    return QString();
}

// Does not use setShowState(Failed), which would clear m_repeat and show the connection error in
// place of the reason for the refusal.
void CManualCheckModel::refuse(const QString& text)
{
    m_finished = true;
    m_state = CConnetThread::Failed;
    m_passed = false;
    m_repeat = text;
    m_selected->setChecked(false);
    m_selected->setEnabled(false);
    showEditable(text);
    emit btnState();
}

bool CManualCheckModel::isChecked() const
{
    return m_passed && m_selected->isChecked();
}

QString CManualCheckModel::statusText() const
{
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false
    // whenever the whole page is not on screen, and the text would be lost.
    return m_status->isHidden() ? QString() : m_status->text();
}

void CManualCheckModel::setFieldsEnabled(bool enabled)
{
    // The address is not in this list. It stays disabled from the first test on, so a retry can
    // change port and login but not the address.
    for (QWidget* w : std::initializer_list<QWidget*> { m_port, m_user, m_password, m_channels, m_driver })
        w->setEnabled(enabled);
    // Runs after the loop, which has just enabled the channel field; for drivers 1 and 2 it has to
    // be locked again.
    if (enabled)
        setChnEnabled(m_driver->currentIndex());
}

void CManualCheckModel::setShowState(int state)
{
    // Stopped and Failed count as finished too, so a row that cannot connect does not keep the
    // table waiting.
    m_finished = state != CConnetThread::Testing;
    m_state = state;
    switch (state) {
    case CConnetThread::Testing:
        // A new test: nothing of an earlier one counts any more.
        m_passed = false;
        m_deviceKind = 0;
        m_protocol = 0;
        m_serial.clear();
        m_reportedChannels = 0;
        m_repeat.clear();
        m_selected->setChecked(false);
        m_selected->setEnabled(false);
        m_address->setEnabled(false);
        setFieldsEnabled(false);
        showStatus(QString());
        m_progress->setFormat(tr("Connecting..."));
        m_progress->setValue(5);
        m_progress->show();
        m_tryAgain->hide();
        m_stop->show();
        break;
    case CConnetThread::Stopped:
    case CConnetThread::Failed:
        m_repeat.clear();
        showEditable(state == CConnetThread::Stopped
                         ? tr("Stopped")
                         : tr("Unable to connect. Check user name and password before you try again"));
        break;
    case CConnetThread::Connected:
        m_selected->setEnabled(true);
        m_selected->setChecked(true);
        m_address->setEnabled(false);
        setFieldsEnabled(false);
        showStatus(QString());
        m_progress->setFormat(tr("Connected"));
        m_progress->setValue(100);
        m_progress->show();
        m_tryAgain->hide();
        m_stop->hide();
        // Set after the box is ticked, so the toggled handler still sees false and btnState goes
        // out only once, at the end.
        m_passed = true;
        // Has to follow showStatus(QString()) above, which would otherwise wipe the channel note.
        showChannelNote();
        break;
    default:
        break;
    }
    emit btnState();
}

void CManualCheckModel::showEditable(const QString& text)
{
    setFieldsEnabled(true);
    showStatus(text);
    m_progress->hide();
    m_tryAgain->show();
    m_stop->hide();
}

void CManualCheckModel::showChannelNote()
{
    // The two camera drivers keep one channel: going back cannot change the count.
    const int driver = m_driver->currentIndex();
    const QString text
        = CConnetThread::channelNote(m_reportedChannels, m_channels->text().toInt(), driver != 1 && driver != 2);
    if (!text.isEmpty())
        showStatus(text);
}

void CManualCheckModel::setDeviceType(int deviceKind, int protocol)
{
    m_deviceKind = deviceKind;
    m_protocol = protocol;
}

// Drivers 1 and 2 force the count to 1 and lock it. Changing to another driver unlocks the field
// but leaves the 1 standing; the number typed before is not restored.
void CManualCheckModel::setChnEnabled(int index)
{
    if (index == 1 || index == 2) {
        m_channels->setText(QStringLiteral("1"));
        m_channels->setEnabled(false);
    } else {
        m_channels->setEnabled(true);
    }
}

void CManualCheckModel::btnClicked()
{
    if (sender() == m_tryAgain) {
        // Only the stored note is dropped here. The label follows with the next showStatus, which
        // both refuse and setShowState(Testing) reach.
        m_note.clear();
        // A port changed here must pass the checks the entry page made.
        emit aboutToCheck();
        const QString repeat = repeatMessage(checkDeviceRepeat(m_address->text(), m_port->text().toInt()));
        if (!repeat.isEmpty()) {
            refuse(repeat);
            return;
        }
        setShowState(CConnetThread::Testing);
        startCheck();
    } else if (sender() == m_stop) {
        // The row shows Stopped at once instead of waiting for the thread to react. m_thread is a
        // QPointer and turns null when the thread object is deleted, hence the test before the
        // request.
        setShowState(CConnetThread::Stopped);
        if (m_thread)
            m_thread->requestStop();
    }
}
