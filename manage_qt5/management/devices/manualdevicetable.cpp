/*
 * Serves two pages with one widget: addItem() appends an editable entry row, and addItem(device)
 * appends a check row that starts testing at once. The kinds live in separate lists, and each page
 * uses one of them. Entry rows report to checkState, which repeats the duplicate checks across the
 * table; check rows report to checkComplete, which counts them. Before a comparison the table
 * refills the pending lists of addresses, ports and serials, leaving out the row that is being
 * compared.
 */
#include "manualdevicetable.h"

#include "cedit.h"
#include "deviceoperation.h"
#include "entryrows.h"
#include "manualcheckmodel.h"
#include "manualtablemodel.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

#include <algorithm>

CManualDeviceTable::CManualDeviceTable(const QStringList& headers, QWidget* parent)
    : QWidget(parent)
{
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("saTBW"));
    m_rowsLayout = new QVBoxLayout(m_content);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // Stays last and takes the spare height, keeping the rows at the top. With two rows present, a
    // new one is inserted at index 2 and the stretch moves to 3.
    m_rowsLayout->addStretch(10);

    static const char* const names[] = { "tbHeadIP", "tbHeadPort", "tbHeadName", "tbHeadPass",
                                         "tbHeadChnCount", "tbHeadDriver", "tbHeadStatus" };
    // The limit of 7 is the length of names; further headers get no label.
    for (int i = 0; i < headers.size() && i < 7; ++i) {
        auto* label = new QLabel(headers.at(i), this);
        label->setObjectName(QLatin1String(names[i]));
        label->setAlignment(Qt::AlignCenter);
        m_header.add(label);
    }
    m_scroll = m_header.layOut(this, m_content);
}

// The spans add up to 8 columns. A check row passes leading 1 for its check box, which makes the 9
// widths that CManualCheckModel::cellNeeds returns.
void CManualDeviceTable::fitColumns(const QVector<int>& cellNeeds, int leading)
{
    // The last label names the last two columns: an entry row's message and
    // Remove, or a check row's progress and its buttons.
    m_header.fit(cellNeeds, leading, { 1, 1, 1, 1, 1, 1, 2 }, m_scroll);
}

bool CManualDeviceTable::isRowValid(int i) const
{
    // value() gives null for an index out of range, so a missing row counts as not valid instead
    // of being dereferenced.
    const CManualTableModel* r = m_rows.value(i);
    return r && r->isValid() && !r->isDuplicate();
}

bool CManualDeviceTable::isChecked(int i) const
{
    const CManualCheckModel* r = m_checkRows.value(i);
    return r && r->isChecked();
}

Manual_Device_Info CManualDeviceTable::rowEntry(int i) const
{
    const CManualTableModel* r = m_rows.value(i);
    // A missing row yields a zeroed record: empty texts, port 0 and no channels.
    return r ? r->entry() : Manual_Device_Info {};
}

Manual_Device_Info CManualDeviceTable::checkRowEntry(int i) const
{
    const CManualCheckModel* r = m_checkRows.value(i);
    return r ? r->entry() : Manual_Device_Info {};
}

void CManualDeviceTable::addItem()
{
    auto* row = new CManualTableModel;
    row->setObjectName(QStringLiteral("AutoTableModel"));
    connect(row, &CManualTableModel::clicked, this, QOverload<>::of(&CManualDeviceTable::addItem));
    connect(row, &CManualTableModel::btnState, this, &CManualDeviceTable::checkState);
    connect(row, &CManualTableModel::removeRequested, this, &CManualDeviceTable::removeRow);
    // Inserted before the append, while size() is still the index of the new row.
    m_rowsLayout->insertWidget(m_rows.size(), row);
    m_rows.append(row);
    // The first row decides the column widths, and later rows take them over so that all cells
    // line up.
    if (!m_header.isFitted())
        fitColumns(row->cellNeeds(), 0);
    row->setColumnWidths(m_header.columns());
    EntryRows::markRemovable(m_rows);
}

void CManualDeviceTable::removeRow()
{
    auto* row = qobject_cast<CManualTableModel*>(sender());
    // Nothing more happens when the sender is not an entry row or was not removed.
    if (!EntryRows::remove(m_rows, row, m_rowsLayout, &CManualTableModel::addressEdit))
        return;
    // The sender is no longer a row: every row left is compared again
    // without it, and Next follows what is left.
    checkState();
}

void CManualDeviceTable::addItem(Manual_Device_Info device)
{
    auto* row = new CManualCheckModel;
    row->setObjectName(QStringLiteral("AutoTableModel"));
    m_rowsLayout->insertWidget(m_checkRows.size(), row);
    m_checkRows.append(row);
    // The check box stands before the first labelled column.
    if (!m_header.isFitted())
        fitColumns(row->cellNeeds(), 1);
    row->setColumnWidths(m_header.columns());
    // Listened to before its test starts, so the table counts it from its first state.
    connect(row, &CManualCheckModel::btnState, this, &CManualDeviceTable::checkComplete);
    connect(row, &CManualCheckModel::aboutToCheck, this, &CManualDeviceTable::listOtherCheckRows);
    // Comes last because it starts the test and already emits btnState; the row must be in the
    // list and connected by then.
    row->setDevice(device);
}

// Addresses and ports are added in pairs, so an index means the same row in both lists.
void CManualDeviceTable::fillPending(const CManualTableModel* except, bool skipEmpty)
{
    pendingDeviceAddresses.clear();
    pendingDevicePorts.clear();
    for (const CManualTableModel* r : m_rows) {
        if (r == except || (skipEmpty && r->address().isEmpty()))
            continue;
        pendingDeviceAddresses << r->address();
        pendingDevicePorts << r->portText();
    }
}

void CManualDeviceTable::checkState()
{
    auto* sender = qobject_cast<CManualTableModel*>(this->sender());
    // Every other row again, against the database and the rest of the table.
    for (CManualTableModel* r : m_rows) {
        // Refilled for each row in turn, as a row would otherwise find itself and count as its own
        // duplicate. With rows A, B and C, the lists hold A and C while B is checked.
        fillPending(r, true);
        if (!r->address().isEmpty() && r != sender)
            r->recheckDuplicate();
    }
    // The row that changed runs its own check next, against all the others.
    fillPending(sender, false);

    // One complete row and one blank row give true; a second row with an address but not yet valid
    // gives false.
    emit btnState(hasEntries() && !hasIncompleteRow());
}

bool CManualDeviceTable::hasEntries() const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [](const CManualTableModel* r) { return !r->address().isEmpty(); });
}

bool CManualDeviceTable::hasIncompleteRow() const
{
    // A row without an address counts as unused, whatever else it holds. Only isValid is asked
    // here, while isRowValid also refuses duplicates.
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [](const CManualTableModel* r) { return !r->address().isEmpty() && !r->isValid(); });
}

void CManualDeviceTable::listOtherCheckRows()
{
    // The asking row is known only through sender(), so this has to run as a slot of aboutToCheck.
    const QObject* asking = sender();
    pendingDeviceAddresses.clear();
    pendingDevicePorts.clear();
    pendingDeviceSerials.clear();
    for (const CManualCheckModel* r : qAsConst(m_checkRows)) {
        // Refused rows are left out so that they cannot block the row they repeat. If A and B are
        // the same device and B was refused, A can still be tested again.
        if (r == asking || !r->repeatText().isEmpty())
            continue;
        pendingDeviceAddresses << r->address();
        pendingDevicePorts << r->portText();
        // Only passed rows have a confirmed serial number, so this list can be shorter than the
        // other two and its indexes do not match theirs.
        if (r->passed())
            pendingDeviceSerials << r->serialNumber();
    }
}

void CManualDeviceTable::checkComplete()
{
    int checked = 0;
    bool allFinished = true;
    for (const CManualCheckModel* r : m_checkRows) {
        if (r->isChecked())
            ++checked;
        allFinished = allFinished && r->finished();
    }
    // The count goes first because CManualCheckDevice::btnState decides with the counts it has
    // stored. With two rows passed and checked and a third still testing, this sends 2 and then
    // false.
    emit changeCount(checked);
    emit btnState(allFinished);
}

void CManualDeviceTable::paintEvent(QPaintEvent*)
{
    // A QWidget subclass has to draw PE_Widget itself for a style sheet's background and border to
    // appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
