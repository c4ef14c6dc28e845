/*
 * Stacks the rows under test below a header and sums up their states. A change in one row reaches
 * checkState(), which goes through the whole list again and emits both totals, so no running count
 * has to be kept right. Rows are only appended, so an index keeps naming the same device.
 */
#include "p2pchecktable.h"

#include "p2pcheckmodel.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

CP2PCheckTable::CP2PCheckTable(QWidget* parent)
    : QWidget(parent)
{
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("saTBW"));
    m_rowsLayout = new QVBoxLayout(m_content);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // The stretch stays last and pushes the rows to the top; addItem() inserts in front of it.
    m_rowsLayout->addStretch(10);

    const QList<QPair<QString, const char*>> labels {
        { tr("Serial number"), "p2pNo" }, { tr("User name"), "tbHeadName" }, { tr("Password"), "tbHeadPass" },
        { tr("Channels"), "p2pChnCount" }, { tr("Driver"), "p2pckdri" }, { tr("Status"), "p2pDriver" } };
    for (const auto& l : labels) {
        auto* label = new QLabel(l.first, this);
        label->setObjectName(QLatin1String(l.second));
        label->setAlignment(Qt::AlignCenter);
        m_header.add(label);
    }
    m_scroll = m_header.layOut(this, m_content);
}

bool CP2PCheckTable::isChecked(int i) const
{
    // value() gives null for an index out of range, which then reads as not checked.
    const CP2PCheckModel* r = m_rows.value(i);
    return r && r->isChecked();
}

Manual_Device_Info CP2PCheckTable::rowEntry(int i) const
{
    const CP2PCheckModel* r = m_rows.value(i);
    return r ? r->entry() : Manual_Device_Info {};
}

void CP2PCheckTable::addItem(Manual_Device_Info device)
{
    auto* row = new CP2PCheckModel;
    row->setObjectName(QStringLiteral("AutoTableModel"));
    // The row is in the list before it reports its first state, so a row
    // under test keeps the table from saying that every test has finished.
    m_rowsLayout->insertWidget(m_rows.size(), row);
    m_rows.append(row);
    // The check box stands before the first label; "Status" names the
    // progress and the buttons.
    if (!m_header.isFitted())
        m_header.fit(row->cellNeeds(), 1, { 1, 1, 1, 1, 1, 2 }, m_scroll);
    row->setColumnWidths(m_header.columns());
    // Connected before setDevice(), which already emits btnState() when it sets the Testing state.
    connect(row, &CP2PCheckModel::btnState, this, &CP2PCheckTable::checkState);
    row->setDevice(device);
}

void CP2PCheckTable::checkState()
{
    int checked = 0;
    // One row still testing is enough to make this false: two finished rows and one under test
    // give false, whatever the checked count.
    bool allFinished = true;
    for (const CP2PCheckModel* r : m_rows) {
        if (r->isChecked())
            ++checked;
        allFinished = allFinished && r->finished();
    }
    emit changeCount(checked);
    emit btnState(allFinished);
}

void CP2PCheckTable::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass does not draw its style sheet background by itself; this paints it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
