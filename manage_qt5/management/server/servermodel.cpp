/*
 * Fills one table row with editors for a server's access record and takes each finished edit into
 * the row's own copy. A finished text edit goes to textCheck, which picks the check for the editor
 * that sent it; the checkbox goes to netCheck. A value that differs is stored in m_record and
 * announced with isChange. m_loaded stays as it was read, so a save can tell which fields the user
 * touched.
 */
#include "servermodel.h"

#include "boundedintvalidator.h"
#include "recordfield.h"
#include "serveraccessrules.h"
#include "textcapvalidator.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

namespace Rules = ServerAccessRules;

CServerModel::CServerModel(__tagZkServerInfo record, QTableWidget* table)
    : m_loaded(record)
    , m_record(record)
{
    createEditors(table);
}

void CServerModel::createEditors(QTableWidget* table)
{
    const int row = table->rowCount();
    table->insertRow(row);

    m_name = new QLineEdit(RecordField::text(m_record.name), table);
    CTextCapValidator::cap(m_name, Rules::kNameLength, int(sizeof m_record.name));

    m_localPort = new QLineEdit(QString::number(m_record.localPort), table);
    // The lower bound is 0 and not 1025 so that 80 and 554 can be typed; checkPort corrects the
    // rest afterwards.
    m_localPort->setValidator(new CBoundedIntValidator(0, Rules::kPortTop, m_localPort));

    m_access = new QCheckBox(table);
    m_access->setChecked(m_record.internetAccess != 0);

    m_address = new QLineEdit(RecordField::text(m_record.internetAddress), table);
    m_address->setEnabled(m_access->isChecked());
    // Longer text than the record holds cannot be typed, so none is cut on saving.
    CTextCapValidator::cap(m_address, 0, int(sizeof m_record.internetAddress));

    // A stored 0 is shown as 1025 while m_record keeps 0. Once the edit is finished, checkPort
    // stores 1025 and reports a change.
    m_internetPort = new QLineEdit(QString::number(Rules::shownInternetPort(m_record.internetPort)), table);
    m_internetPort->setValidator(new CBoundedIntValidator(0, Rules::kPortTop, m_internetPort));
    m_internetPort->setEnabled(m_access->isChecked());

    m_clients = new QLineEdit(QString::number(m_record.maxClients), table);
    m_clients->setValidator(new CBoundedIntValidator(0, Rules::kClientsTop, m_clients));

    // The table takes ownership of the editors here and deletes them with its row, so this object
    // must not free them.
    table->setCellWidget(row, 0, m_name);
    table->setCellWidget(row, 1, m_localPort);
    table->setCellWidget(row, 2, m_access);
    table->setCellWidget(row, 3, m_address);
    table->setCellWidget(row, 4, m_internetPort);
    table->setCellWidget(row, 5, m_clients);

    // Connected only after the editors have their values, so that building the row reports no
    // change.
    for (QLineEdit* edit : {m_name, m_localPort, m_address, m_internetPort, m_clients})
        connect(edit, &QLineEdit::editingFinished, this, &CServerModel::textCheck);
    connect(m_access, &QCheckBox::stateChanged, this, &CServerModel::netCheck);
}

void CServerModel::netCheck(int state)
{
    const bool on = state == Qt::Checked;
    m_address->setEnabled(on);
    m_internetPort->setEnabled(on);
    // Compared as on or off: any nonzero stored value counts as on and is not rewritten to 1 while
    // the box stays checked.
    if (on != (m_record.internetAccess != 0)) {
        m_record.internetAccess = on ? 1 : 0;
        emit isChange();
    }
}

void CServerModel::textCheck()
{
    // Null when the slot is called directly and not by a signal; no check runs then.
    QObject* edit = sender();
    if (edit == m_name)
        checkName();
    else if (edit == m_localPort)
        checkPort(m_localPort, &m_record.localPort);
    else if (edit == m_address)
        checkAddress();
    else if (edit == m_internetPort)
        checkPort(m_internetPort, &m_record.internetPort);
    else if (edit == m_clients)
        checkClients();
}

void CServerModel::checkName()
{
    const QString stored = RecordField::text(m_record.name);
    const QString typed = m_name->text();
    // A name cannot be emptied: the last one taken returns to the edit and no change is reported.
    if (typed.isEmpty()) {
        m_name->setText(stored);
        return;
    }
    if (typed != stored) {
        RecordField::setText(m_record.name, typed);
        emit isChange();
    }
}

void CServerModel::checkPort(QLineEdit* edit, int* stored)
{
    // An empty edit converts to 0 and so becomes 1025, which is also written back to the edit.
    const int value = Rules::port(edit->text().toInt());
    edit->setText(QString::number(value));
    if (value != *stored) {
        *stored = value;
        emit isChange();
    }
}

void CServerModel::checkAddress()
{
    // The edit's cap keeps the text within the field.
    const QString typed = m_address->text();
    // Unlike the name, the address may be left empty.
    if (typed != RecordField::text(m_record.internetAddress)) {
        RecordField::setText(m_record.internetAddress, typed);
        emit isChange();
    }
}

void CServerModel::checkClients()
{
    // An empty edit converts to 0 and is raised to 1.
    const int value = Rules::maxClients(m_clients->text().toInt());
    m_clients->setText(QString::number(value));
    if (value != m_record.maxClients) {
        m_record.maxClients = value;
        emit isChange();
    }
}
