/*
 * Runs the connection test of one device and shows how it ends. setDevice() fills the fields, sets
 * the Testing state and starts the check, whose callbacks bring the state, the device kind and
 * protocol, and the channel count back into the row. setShowState() switches fields, progress and
 * buttons together and ends by emitting btnState(). What the check learned about kind and protocol
 * leaves through entry(), and Testing clears it, so nothing from an earlier try is carried into
 * the next.
 */
#include "p2pcheckmodel.h"

#include "cellwidth.h"
#include "checkrowlayout.h"
#include "connetthread.h"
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

CP2PCheckModel::CP2PCheckModel(QWidget* parent)
    : QWidget(parent)
{
    m_selected = new QCheckBox(this);
    m_selected->setObjectName(QStringLiteral("MSDevice"));
    // The box can be used only once the Connected state enables it; Stopped and Failed disable it
    // again.
    m_selected->setEnabled(false);
    m_selected->setFocusPolicy(Qt::NoFocus);
    m_serial = new QLineEdit(this);
    m_serial->setObjectName(QStringLiteral("edtP2PNoCK"));
    m_serial->setMaxLength(13);
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("edtHeadUser"));
    CTextCapValidator::cap(m_user, 21, int(sizeof(ZK_DEVICE_PARAM::userName)));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("edtHeadPass"));
    CTextCapValidator::cap(m_password, 21, int(sizeof(ZK_DEVICE_PARAM::password)));
    m_password->setEchoMode(QLineEdit::Password);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("edtHeadType"));
    m_type->addItems({ tr("P2P IPC"), tr("P2P NVR") });
    m_channels = new QLineEdit(this);
    m_channels->setObjectName(QStringLiteral("edtChnCount"));
    // setValidator() takes no ownership, so the edit is also made the parent and deletes the
    // validator with itself.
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

    // Connected after addItems(), which moves the index from -1 to 0, so filling the box does not
    // run setChnEnabled().
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CP2PCheckModel::setChnEnabled);
    // A connected device the user unchecks is no longer one to add.
    connect(m_selected, &QCheckBox::toggled, this, [this] {
        if (m_connected)
            emit btnState();
    });
    connect(m_tryAgain, &QPushButton::clicked, this, &CP2PCheckModel::btnClicked);
    connect(m_stop, &QPushButton::clicked, this, &CP2PCheckModel::btnClicked);
}

QList<QWidget*> CP2PCheckModel::cells() const
{
    return { m_selected, m_serial, m_user, m_password, m_channels, m_type, m_progress, m_buttons };
}

QVector<int> CP2PCheckModel::cellNeeds() const
{
    // Same order as cells(), so that each width belongs to the widget at the same position.
    return { m_selected->sizeHint().width(),
             CellWidth::edit(m_serial, QString(m_serial->maxLength(), QLatin1Char('N'))),
             CellWidth::editChars(m_user, 10),
             CellWidth::editMasked(m_password, 8),
             CellWidth::edit(m_channels, QStringLiteral("255")),
             m_type->sizeHint().width(),
             CellWidth::progress(m_progress, { tr("Connecting..."), tr("Connected") }),
             CheckRowLayout::buttonCellNeed(m_tryAgain, m_stop) };
}

void CP2PCheckModel::setColumnWidths(const TableColumns& columns)
{
    CheckRowLayout::place(cells(), m_statusLine, columns);
}

void CP2PCheckModel::setDevice(Manual_Device_Info device)
{
    m_serial->setText(RecordField::text(device.text));
    m_user->setText(RecordField::text(device.userName));
    m_password->setText(RecordField::text(device.password));
    m_channels->setText(QString::number(device.channelCount));
    // A change to 1 runs setChnEnabled(), which keeps the count just written; a change to 0 puts
    // it back to 1. Either way the Testing state then disables the fields.
    m_type->setCurrentIndex(device.driverIndex);
    // Testing has to come before startCheck(): it clears the kind, protocol and channel count that
    // the check fills in.
    setShowState(CConnetThread::Testing);
    startCheck();
}

void CP2PCheckModel::setNote(const QString& note)
{
    m_note = note;
    showStatus(m_statusText);
}

// The text is kept apart from the label so that setNote() can draw it again together with a note
// that comes later.
void CP2PCheckModel::showStatus(const QString& text)
{
    m_statusText = text;
    CheckRowLayout::showStatus(m_status, text, m_note);
}

Manual_Device_Info CP2PCheckModel::entry() const
{
    auto info = RecordField::zeroed<Manual_Device_Info>();
    RecordField::setText(info.text, m_serial->text());
    RecordField::setText(info.userName, m_user->text());
    RecordField::setText(info.password, m_password->text());
    info.driverIndex = m_type->currentIndex();
    info.channelCount = m_channels->text().toInt();
    // Both are 0 until the check reports them, so the entry handed to the check itself carries 0
    // for each.
    info.deviceKind = m_deviceKind;
    info.protocol = m_protocol;
    return info;
}

void CP2PCheckModel::startCheck()
{
    // The channel count is only stored here. showChannelNote() reads it when the state becomes
    // Connected, so the count must be reported before that state.
    CConnetThread::startForRow(entry(), this, &m_thread, [this](int state) { setShowState(state); },
                               [this](int kind, int protocol) { setDeviceType(kind, protocol); },
                               [this](const QString&, int channels) { m_reportedChannels = channels; });
}

bool CP2PCheckModel::isChecked() const
{
    return m_connected && m_selected->isChecked();
}

QString CP2PCheckModel::statusText() const
{
    // isHidden() looks at the label's own flag, so the text is found even while the window around
    // it is not shown.
    return m_status->isHidden() ? QString() : m_status->text();
}

void CP2PCheckModel::setFieldsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*> { m_user, m_password, m_channels, m_type })
        w->setEnabled(enabled);
    // The loop has just enabled the channel field for both types. This disables it again for index
    // 0 and sets it to 1.
    if (enabled)
        setChnEnabled(m_type->currentIndex());
}

void CP2PCheckModel::setShowState(int state)
{
    // Stopped and Failed count as finished too: the table waits for tests to end, not for them to
    // succeed.
    m_finished = state != CConnetThread::Testing;
    m_state = state;
    // The serial stays locked in each state; a new try can change only the account, the channels
    // and the type.
    m_serial->setEnabled(false);
    switch (state) {
    case CConnetThread::Testing:
        // Cleared before setChecked(false), so the toggled handler stays silent and the change is
        // reported once, at the end.
        m_connected = false;
        m_deviceKind = 0;
        m_protocol = 0;
        m_reportedChannels = 0;
        m_selected->setChecked(false);
        m_selected->setEnabled(false);
        setFieldsEnabled(false);
        showStatus(QString());
        m_progress->setFormat(tr("Connecting..."));
        // The bar has two positions, 5 during the test and 100 when connected; no steps between
        // them are shown.
        m_progress->setValue(5);
        m_progress->show();
        m_tryAgain->hide();
        m_stop->show();
        break;
    case CConnetThread::Stopped:
    case CConnetThread::Failed: {
        const QString text = state == CConnetThread::Stopped ? tr("Stopped") : tr("Unable to connect.");
        m_selected->setEnabled(false);
        setFieldsEnabled(true);
        showStatus(text);
        m_progress->hide();
        m_tryAgain->show();
        m_stop->hide();
        break;
    }
    case CConnetThread::Connected:
        m_selected->setEnabled(true);
        m_selected->setChecked(true);
        setFieldsEnabled(false);
        showStatus(QString());
        m_progress->setFormat(tr("Connected"));
        m_progress->setValue(100);
        m_progress->show();
        m_tryAgain->hide();
        m_stop->hide();
        // Set after setChecked(true) for the same reason as in Testing: with m_connected already
        // true, the toggle would emit a btnState() of its own.
        m_connected = true;
        // Last, because showStatus() with an empty text above would wipe the channel text.
        showChannelNote();
        break;
    // An unknown state leaves the progress and buttons alone but still counts as finished and is
    // still reported.
    default:
        break;
    }
    emit btnState();
}

void CP2PCheckModel::showChannelNote()
{
    // "P2P IPC" keeps one channel: going back cannot change the count.
    const QString text
        = CConnetThread::channelNote(m_reportedChannels, m_channels->text().toInt(), m_type->currentIndex() != 0);
    if (!text.isEmpty())
        showStatus(text);
}

void CP2PCheckModel::setDeviceType(int deviceKind, int protocol)
{
    m_deviceKind = deviceKind;
    m_protocol = protocol;
}

void CP2PCheckModel::setChnEnabled(int index)
{
    if (index != 0) {
        m_channels->setEnabled(true);
    } else {
        m_channels->setEnabled(false);
        m_channels->setText(QStringLiteral("1"));
    }
}

void CP2PCheckModel::btnClicked()
{
    // One slot serves both buttons and tells them apart by sender(); a direct call, with no
    // sender, does nothing.
    if (sender() == m_stop) {
        // The row shows Stopped at once and does not wait for the thread to end.
        setShowState(CConnetThread::Stopped);
        // m_thread is a QPointer and reads null once the thread object has been deleted.
        if (m_thread)
            m_thread->requestStop();
    } else if (sender() == m_tryAgain) {
        // Cleared before the Testing state, which draws the status again together with m_note.
        m_note.clear();
        setShowState(CConnetThread::Testing);
        startCheck();
    }
}
