/*
 * Keeps the list of entry rows and decides whether the user may go on. An edit in a row arrives at
 * checkState() while that row is still inside strChanged(): the other rows are compared again
 * first, then the pending list is left ready for the edited row, which checks itself on return.
 * pendingDeviceAddresses and pendingDevicePorts live outside the class and are overwritten on each
 * pass, so their content holds only for the check that follows directly.
 */
#include "p2ptable.h"

#include "cedit.h"
#include "deviceoperation.h"
#include "entryrows.h"
#include "p2ptablemodel.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

#include <algorithm>

CP2PTable::CP2PTable(QWidget* parent)
    : QWidget(parent)
{
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("saTBW"));
    m_rowsLayout = new QVBoxLayout(m_content);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->addStretch(10);

    const QList<QPair<QString, const char*>> labels { { tr("Serial number"), "p2pNo" }, { tr("User name"), "tbHeadName" },
                                                      { tr("Password"), "tbHeadPass" }, { tr("Channels"), "p2pChnCount" },
                                                      { tr("Driver"), "p2pDriver" } };
    for (const auto& l : labels) {
        auto* label = new QLabel(l.first, this);
        label->setObjectName(QLatin1String(l.second));
        // Centred over their columns, as wide as them: no label sits beside its field.
        label->setAlignment(Qt::AlignCenter);
        m_header.add(label);
    }
    m_scroll = m_header.layOut(this, m_content);
}

bool CP2PTable::isRowValid(int i) const
{
    // Duplicates are ruled out here, row by row; the btnState() signal does not take them into
    // account.
    const CP2PTableModel* r = m_rows.value(i);
    return r && r->isComplete() && !r->isDuplicate();
}

Manual_Device_Info CP2PTable::rowEntry(int i) const
{
    const CP2PTableModel* r = m_rows.value(i);
    return r ? r->entry() : Manual_Device_Info {};
}

void CP2PTable::addItem()
{
    auto* row = new CP2PTableModel;
    row->setObjectName(QStringLiteral("AutoTableModel"));
    // The first focus on a row's serial adds another row at the end.
    connect(row, &CP2PTableModel::clicked, this, &CP2PTable::addItem);
    connect(row, &CP2PTableModel::btnState, this, &CP2PTable::checkState);
    connect(row, &CP2PTableModel::removeRequested, this, &CP2PTable::removeRow);
    // Must come before the append. With two rows the layout holds three items, the stretch last,
    // and index 2 lands in front of it; after the append the index would be 3, behind the stretch.
    m_rowsLayout->insertWidget(m_rows.size(), row);
    m_rows.append(row);
    // The message and Remove have no label.
    if (!m_header.isFitted())
        m_header.fit(row->cellNeeds(), 0, { 1, 1, 1, 1, 1 }, m_scroll);
    row->setColumnWidths(m_header.columns());
    EntryRows::markRemovable(m_rows);
}

void CP2PTable::removeRow()
{
    auto* row = qobject_cast<CP2PTableModel*>(sender());
    if (!EntryRows::remove(m_rows, row, m_rowsLayout, &CP2PTableModel::serialEdit))
        return;
    // The sender is no longer a row: every row left is compared again
    // without it, and Next follows what is left.
    checkState();
}

// Lists the serials a row is compared with. The row itself is left out, or it would find its own
// serial and count as typed twice.
void CP2PTable::fillPending(const CP2PTableModel* except, bool skipEmpty)
{
    pendingDeviceAddresses.clear();
    // A serial has no port, so this list is only emptied.
    pendingDevicePorts.clear();
    for (const CP2PTableModel* r : m_rows) {
        if (r == except || (skipEmpty && r->serial().isEmpty()))
            continue;
        pendingDeviceAddresses << r->serial();
    }
}

void CP2PTable::checkState()
{
    // Null when no row sent the signal; then no row is skipped below.
    auto* sender = qobject_cast<CP2PTableModel*>(this->sender());
    for (CP2PTableModel* r : m_rows) {
        // Filled anew for each row, since each leaves out a different one. With serials A, B and
        // A, the first row is compared with B and A; once the third is changed to C, it is
        // compared with B and C and can lose its mark.
        fillPending(r, true);
        if (!r->serial().isEmpty() && r != sender)
            r->recheckDuplicate();
    }
    // The edited row was skipped above because it checks itself right after this slot returns,
    // against the list left here.
    fillPending(sender, false);

    // A blank row does not hold this back: one complete row and one empty row give true, and only
    // empty rows give false.
    emit btnState(hasEntries() && !hasIncompleteRow());
}

bool CP2PTable::hasEntries() const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [](const CP2PTableModel* r) { return !r->serial().isEmpty(); });
}

bool CP2PTable::hasIncompleteRow() const
{
    // A row with an account but no serial counts as not started, so it is not reported as
    // incomplete.
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [](const CP2PTableModel* r) { return !r->serial().isEmpty() && !r->isComplete(); });
}

void CP2PTable::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
