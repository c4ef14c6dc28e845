#include "devicetable.h"

#include "autotablemodel.h"
#include "recordfield.h"
#include "scanfilter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOption>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

CDeviceTable::CDeviceTable(QWidget* parent)
    : QWidget(parent)
{
    m_content = makeContent();

    struct Header { QString text; const char* name; bool centred; };
    const QList<Header> headers {
        { tr("Manufacturers"), "dtdevice", true }, { tr("Model"), "dtType", false },
        { tr("Channels"), "dtCount", false },      { tr("IP"), "dtIP", true },
        { tr("Port"), "dtPort", false },           { tr("Username"), "dtUsername", false },
        { tr("Password"), "dtPassword", false },   { tr("Check"), "dtState", false },
    };
    for (int i = 0; i < headers.size(); ++i) {
        auto* label = new QLabel(headers.at(i).text, this);
        label->setObjectName(QLatin1String(headers.at(i).name));
        if (headers.at(i).centred)
            label->setAlignment(Qt::AlignCenter);
        m_header.add(label);
        if (i < 5)
            m_sortLabels.append(label);
    }
    m_scroll = m_header.layOut(this, m_content);

    // The select-all box stands in the first header label, left of its text:
    // the label keeps that room as a margin, so the text never runs under it.
    QLabel* first = m_sortLabels.first();
    m_selectAll = new QCheckBox(first);
    m_selectAll->setObjectName(QStringLiteral("cbSelectAll"));
    m_selectAll->setChecked(true);
    m_selectAll->setMaximumSize(16, 16);
    first->setAttribute(Qt::WA_LayoutOnEntireRect);
    auto* inFirst = new QHBoxLayout(first);
    inFirst->setContentsMargins(2, 0, 0, 0);
    inFirst->addWidget(m_selectAll, 0, Qt::AlignVCenter);
    inFirst->addStretch(1);
    first->setContentsMargins(2 + 16 + 4, 0, 0, 0);
    connect(m_selectAll, &QCheckBox::clicked, this, &CDeviceTable::allSelect);
    for (QLabel* label : m_sortLabels)
        label->installEventFilter(this);
}

void CDeviceTable::addDevice(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord)
{
    auto* row = new CAutoTableModel(device, searchRecord, nullptr);
    row->setObjectName(QStringLiteral("AutoTableModel"));
    connect(row, &CAutoTableModel::changeSelCount, this, &CDeviceTable::changeCount);
    row->userEdit()->installEventFilter(this);
    row->goButton()->installEventFilter(this);
    // "Check" names the Go button and the status beside it.
    if (!m_header.isFitted())
        m_header.fit(row->cellNeeds(), 0, { 1, 1, 1, 1, 1, 1, 1, 2 }, m_scroll);
    row->setColumnWidths(m_header.columns());
    // Showing a row lays out the whole table: rows arriving together are
    // shown together, with one layout pass.
    row->hide();
    m_rowsLayout->insertWidget(m_rows.size(), row);
    m_rows.append(row);
    m_unshown.append(row);
    if (m_unshown.size() == 1)
        QTimer::singleShot(0, this, &CDeviceTable::showNewRows);
}

void CDeviceTable::showNewRows()
{
    QElapsedTimer slice;
    slice.start();
    m_rowsLayout->setEnabled(false);
    while (!m_unshown.isEmpty() && slice.elapsed() < 2) {
        if (CAutoTableModel* row = m_unshown.takeFirst())
            row->show();
    }
    m_rowsLayout->setEnabled(true);
    // Off screen the table is laid out when it is shown.
    if (m_content->isVisible())
        m_rowsLayout->activate();
    if (!m_unshown.isEmpty())
        QTimer::singleShot(0, this, &CDeviceTable::showNewRows);
}

void CDeviceTable::updateDevice(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord, int row)
{
    if (CAutoTableModel* r = m_rows.value(row))
        r->updateDevice(device, searchRecord);
}

ZK_DEVICE_PARAM CDeviceTable::deviceAt(int row) const
{
    if (const CAutoTableModel* r = m_rows.value(row))
        return r->device();
    return RecordField::zeroed<ZK_DEVICE_PARAM>();
}

bool CDeviceTable::isChecked(int row) const
{
    const CAutoTableModel* r = m_rows.value(row);
    return r && r->checkBox()->isChecked();
}

QWidget* CDeviceTable::makeContent()
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("saTBW"));
    m_rowsLayout = new QVBoxLayout(content);
    m_rowsLayout->addStretch(10);
    return content;
}

void CDeviceTable::clearRows()
{
    if (m_rows.isEmpty())
        return;
    // Rows do not wait for their checks: those finish alone and find no row.
    // The rows go at once from the table and the screen; freeing hundreds of
    // them at once would hold the GUI thread, so that happens in slices.
    for (CAutoTableModel* row : m_rows) {
        row->detach();
        disconnect(row, nullptr, this, nullptr);
    }
    m_rows.clear();
    m_unshown.clear();
    QWidget* old = m_scroll->takeWidget();
    old->setParent(this);
    old->hide();
    m_graveyard.append(old);
    m_content = makeContent();
    m_scroll->setWidget(m_content);
    if (m_graveyard.size() == 1)
        QTimer::singleShot(0, this, &CDeviceTable::buryRows);
}

void CDeviceTable::buryRows()
{
    QElapsedTimer slice;
    slice.start();
    while (!m_graveyard.isEmpty() && slice.elapsed() < 4) {
        QWidget* content = m_graveyard.first();
        const QList<CAutoTableModel*> rows = content->findChildren<CAutoTableModel*>(QString(), Qt::FindDirectChildrenOnly);
        if (rows.isEmpty()) {
            delete m_graveyard.takeFirst();
            continue;
        }
        for (CAutoTableModel* row : rows) {
            delete row;
            if (slice.elapsed() >= 4)
                break;
        }
    }
    if (!m_graveyard.isEmpty())
        QTimer::singleShot(0, this, &CDeviceTable::buryRows);
}

void CDeviceTable::allSelect()
{
    const bool all = m_selectAll->isChecked();
    for (CAutoTableModel* row : m_rows) {
        QCheckBox* box = row->checkBox();
        if (!box->isEnabled() || box->isChecked() == all)
            continue;
        box->setChecked(all);
        row->selChange();
    }
}

void CDeviceTable::sortRows(int code)
{
    std::function<qint64(const ZK_DEVICE_PARAM&)> key;
    switch (code) {
    case ByManufacturer: key = [](const ZK_DEVICE_PARAM& d) { return qint64(d.protocol); }; break;
    case ByModel: key = [](const ZK_DEVICE_PARAM& d) { return qint64(d.deviceKind); }; break;
    case ByChannels: key = [](const ZK_DEVICE_PARAM& d) { return qint64(d.channelCount); }; break;
    case ByAddress:
        key = [](const ZK_DEVICE_PARAM& d) { return qint64(ScanFilter::ipv4(RecordField::text(d.address))); };
        break;
    case ByPort: key = [](const ZK_DEVICE_PARAM& d) { return qint64(d.httpPort); }; break;
    default: return;
    }
    for (CAutoTableModel* row : m_rows)
        m_rowsLayout->removeWidget(row);
    std::stable_sort(m_rows.begin(), m_rows.end(), [&key](const CAutoTableModel* a, const CAutoTableModel* b) {
        return key(a->device()) < key(b->device());
    });
    for (int i = 0; i < m_rows.size(); ++i)
        m_rowsLayout->insertWidget(i, m_rows.at(i));
}

bool CDeviceTable::eventFilter(QObject* watched, QEvent* event)
{
    const int sortIndex = m_sortLabels.indexOf(qobject_cast<QLabel*>(watched));
    if (sortIndex >= 0) {
        if (event->type() == QEvent::MouseButtonPress && QApplication::mouseButtons() == Qt::LeftButton)
            sortRows(ByManufacturer + sortIndex);
        return QWidget::eventFilter(watched, event);
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        if (watched != m_rows.at(i)->goButton())
            continue;
        const bool tab = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab;
        if ((tab || event->type() == QEvent::Hide) && moveFocusFrom(i))
            return true;
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool CDeviceTable::moveFocusFrom(int rowIndex)
{
    if (rowIndex == m_rows.size() - 1) {
        focusNextChild();
        m_rows.first()->userEdit()->setFocus();
        return true;
    }
    for (int i = rowIndex + 1; i < m_rows.size(); ++i) {
        if (m_rows.at(i)->userEdit()->isVisibleTo(m_rows.at(i))) {
            focusNextChild();
            m_rows.at(i)->userEdit()->setFocus();
            return true;
        }
    }
    return false;
}

void CDeviceTable::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
