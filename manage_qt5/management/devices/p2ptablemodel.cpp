/*
 * Holds one typed device and judges it again at each change of its text. strChanged() works out
 * completeness, tells the table, and only then looks for a duplicate, because the table prepares
 * the list to compare with while it handles the signal. The duplicate mark has no flag of its own:
 * it is the message label being shown or hidden. A serial's first focus emits clicked(), by which
 * the table adds another row.
 */
#include "p2ptablemodel.h"

#include "cedit.h"
#include "cellwidth.h"
#include "deviceoperation.h"
#include "recordfield.h"
#include "textcapvalidator.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

CP2PTableModel::CP2PTableModel(QWidget* parent)
    : QWidget(parent)
{
    m_serial = new CEdit(this);
    m_serial->setObjectName(QStringLiteral("edtP2PNo"));
    // The validator matches the whole text, so a space or a dash is refused as it is typed.
    m_serial->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9]+$"), Qt::CaseSensitive,
                                                        QRegExp::RegExp),
                                                m_serial));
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
    m_channels = new QLineEdit(QStringLiteral("1"), this);
    m_channels->setObjectName(QStringLiteral("edtChnCount"));
    m_channels->setValidator(new QIntValidator(1, 255, m_channels));
    m_channels->setEnabled(false);
    m_message = new QLabel(tr("  Device already exists"), this);
    // Hidden explicitly, or it would appear together with the row and isDuplicate() would read
    // true.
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
    for (QWidget* w : cells())
        layout->addWidget(w);
    layout->addStretch(10);

    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CP2PTableModel::setChnEnabled);
    connect(m_serial, &CEdit::focusIn, this, &CP2PTableModel::isClicked);
    // The type has no part in completeness and is not listed; a change of type gets here only when
    // it alters the channel text.
    for (QLineEdit* e : { static_cast<QLineEdit*>(m_serial), m_channels, m_user, m_password })
        connect(e, &QLineEdit::textChanged, this, &CP2PTableModel::strChanged);
    connect(m_remove, &QPushButton::clicked, this, &CP2PTableModel::removeRequested);
    setChnEnabled(0);
}

QList<QWidget*> CP2PTableModel::cells() const
{
    // cellNeeds() gives its widths in this same order; a cell added to one has to be added to the
    // other.
    return { m_serial, m_user, m_password, m_channels, m_type, m_message, m_remove };
}

QVector<int> CP2PTableModel::cellNeeds() const
{
    // Serial numbers are at most 13 letters and digits.
    return { CellWidth::edit(m_serial, QString(m_serial->maxLength(), QLatin1Char('N'))),
             CellWidth::editChars(m_user, 10),
             CellWidth::editMasked(m_password, 8),
             CellWidth::edit(m_channels, QStringLiteral("255")),
             m_type->sizeHint().width(),
             CellWidth::label(m_message, { tr("  Device already exists"), tr("  Repeat to add equipment") }),
             m_remove->sizeHint().width() };
}

void CP2PTableModel::setColumnWidths(const TableColumns& columns)
{
    CellWidth::pin(cells(), columns);
}

void CP2PTableModel::setRemovable(bool removable)
{
    m_remove->setVisible(removable);
}

bool CP2PTableModel::isDuplicate() const
{
    // isVisible() would be false whenever the page is not shown and would lose the mark;
    // isHidden() depends only on the label itself.
    return !m_message->isHidden();
}

QString CP2PTableModel::message() const
{
    return m_message->isHidden() ? QString() : m_message->text();
}

QString CP2PTableModel::serial() const
{
    return m_serial->text();
}

void CP2PTableModel::setChnEnabled(int index)
{
    if (index == 1) {
        m_channels->setEnabled(true);
    } else {
        m_channels->setEnabled(false);
        // This runs strChanged() if the text differs: with 8 typed for index 1, going back to 0
        // writes 1 and the row is judged again. An emptied field becomes valid the same way.
        m_channels->setText(QStringLiteral("1"));
    }
}

void CP2PTableModel::isClicked()
{
    // Only the first focus asks for a row; coming back to the field later adds none.
    if (m_clicked == 0)
        emit clicked();
    ++m_clicked;
}

void CP2PTableModel::strChanged(const QString&)
{
    // hasAcceptableInput() applies the range 1 to 255, so an empty channel field or a 0 keeps the
    // row incomplete.
    m_complete = !m_serial->text().isEmpty() && m_channels->hasAcceptableInput() && !m_user->text().isEmpty()
        && !m_password->text().isEmpty();
    // The order matters twice. The table reads isComplete() during this signal, so m_complete must
    // already be set; and it leaves the pending list without this row. Checked earlier, the row
    // would meet the list of the last edit elsewhere, which can hold its own serial.
    emit btnState();
    checkDuplicate();
}

void CP2PTableModel::recheckDuplicate()
{
    checkDuplicate();
}

void CP2PTableModel::checkDuplicate()
{
    // An empty serial is never looked up, so clearing the field also clears the mark.
    if (m_serial->text().isEmpty()) {
        m_message->hide();
        return;
    }
    // -2 and -1 differ only in the text shown; both mark the row as a duplicate, and isRowValid()
    // then turns it down.
    switch (checkP2PDeviceRepeat(m_serial->text())) {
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
    // Other results mean no match, and a mark from an earlier serial is taken away.
    default:
        m_message->hide();
        break;
    }
}

Manual_Device_Info CP2PTableModel::entry() const
{
    // The device kind and protocol are not filled in here; they become known only when the check
    // row has tested the device.
    auto info = RecordField::zeroed<Manual_Device_Info>();
    RecordField::setText(info.text, m_serial->text());
    RecordField::setText(info.userName, m_user->text());
    RecordField::setText(info.password, m_password->text());
    info.driverIndex = m_type->currentIndex();
    // An empty field converts to 0, but isComplete() is false for such a row.
    info.channelCount = m_channels->text().toInt();
    return info;
}
