#include "p2ptable.h"

#include "deviceoperation.h"
#include "p2ptablemodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOption>
#include <QVBoxLayout>

CP2PTable::CP2PTable(QWidget* parent)
    : QWidget(parent)
{
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("saTBW"));
    m_rowsLayout = new QVBoxLayout(m_content);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->addStretch(10);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    const QList<QPair<QString, const char*>> labels { { tr("Serial number"), "p2pNo" }, { tr("User name"), "tbHeadName" },
                                                      { tr("Password"), "tbHeadPass" }, { tr("Channels"), "p2pChnCount" },
                                                      { tr("Driver"), "p2pDriver" } };
    for (const auto& l : labels) {
        auto* label = new QLabel(l.first, this);
        label->setObjectName(QLatin1String(l.second));
        if (qstrcmp(l.second, "p2pDriver") == 0)
            label->setContentsMargins(30, 0, 0, 0);
        else
            label->setAlignment(Qt::AlignCenter);
        header->addWidget(label);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("saTB"));
    scroll->setWidget(m_content);
    scroll->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(scroll);
}

bool CP2PTable::isRowValid(int i) const
{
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
    connect(row, &CP2PTableModel::clicked, this, &CP2PTable::addItem);
    connect(row, &CP2PTableModel::btnState, this, &CP2PTable::checkState);
    m_rowsLayout->insertWidget(m_rows.size(), row);
    m_rows.append(row);
}

void CP2PTable::fillPending(const CP2PTableModel* except, bool skipEmpty)
{
    pendingDeviceAddresses.clear();
    pendingDevicePorts.clear();
    for (const CP2PTableModel* r : m_rows) {
        if (r == except || (skipEmpty && r->serial().isEmpty()))
            continue;
        pendingDeviceAddresses << r->serial();
    }
}

void CP2PTable::checkState()
{
    auto* sender = qobject_cast<CP2PTableModel*>(this->sender());
    for (CP2PTableModel* r : m_rows) {
        fillPending(r, true);
        if (!r->serial().isEmpty() && r != sender)
            r->recheckDuplicate();
    }
    fillPending(sender, false);

    bool anySerial = false;
    for (const CP2PTableModel* r : m_rows) {
        if (r->serial().isEmpty())
            continue;
        anySerial = true;
        if (!r->isComplete()) {
            emit btnState(false);
            return;
        }
    }
    emit btnState(anySerial);
}

void CP2PTable::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
