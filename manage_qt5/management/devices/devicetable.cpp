#include "devicetable.h"

#include "devicerowslayout.h"
#include "workslicer.h"

#include "autotablemodel.h"
#include "recordfield.h"
#include "scanfilter.h"

#include <QApplication>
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
    m_showing = new WorkSlicer(2, [this] { return showNextRow(); }, this);
    m_burying = new WorkSlicer(2, [this] { return buryNextRow(); }, this);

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
    // Every row as tall as a row that asks for credentials: a row whose
    // state changes then moves no other row, so the table needs no new
    // layout of the rows below it (nor do they move under the mouse).
    if (m_rowHeight == 0) {
        row->ensurePolished();
        m_rowHeight = row->sizeHint().height();
    }
    row->setFixedHeight(m_rowHeight);
    // A row paints the table's background behind itself (eventFilter), so
    // that it counts as opaque: painting then need not look through every
    // widget of every row for what shows behind them, and a change inside a
    // row stays inside it.
    row->setAttribute(Qt::WA_OpaquePaintEvent);
    row->installEventFilter(this);
    m_rows.append(row);
    m_unshown.append(row);
    m_showing->start();
}

bool CDeviceTable::showNextRow()
{
    // The rows shown in one slice are laid out together when the slice is over.
    if (!m_unshown.isEmpty()) {
        if (CAutoTableModel* row = m_unshown.takeFirst())
            row->show();
    }
    return !m_unshown.isEmpty();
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
    m_rowsLayout = new DeviceRowsLayout(content);
    m_rowsLayout->addStretch(10);
    return content;
}

void CDeviceTable::clearRows()
{
    if (m_rows.isEmpty())
        return;
    // Rows do not wait for their checks: those finish alone and find no row.
    // The rows go at once from the table and from sight, but hiding or
    // freeing hundreds of them at once would hold the GUI thread (hiding a
    // row tells each of its widgets): they are moved out of sight, still
    // shown, and freed a few at a time, which tells nobody.
    QWidget* focus = QApplication::focusWidget();
    if (focus && m_content->isAncestorOf(focus))
        focus->clearFocus();
    for (CAutoTableModel* row : m_rows) {
        row->detach();
        disconnect(row, nullptr, this, nullptr);
        row->move(0, -2 * row->height());
        m_graveyard.append(row);
    }
    m_rows.clear();
    m_unshown.clear();
    // A fresh layout: the old rows, out of it, keep their place above the top.
    delete m_rowsLayout;
    m_rowsLayout = new DeviceRowsLayout(m_content);
    m_rowsLayout->addStretch(10);
    m_burying->start();
}

bool CDeviceTable::buryNextRow()
{
    if (!m_graveyard.isEmpty())
        delete m_graveyard.takeFirst().data();
    return !m_graveyard.isEmpty();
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
    if (event->type() == QEvent::Paint) {
        if (auto* row = qobject_cast<CAutoTableModel*>(watched))
            paintBehind(row);
        return QWidget::eventFilter(watched, event);
    }
    const int sortIndex = m_sortLabels.indexOf(qobject_cast<QLabel*>(watched));
    if (sortIndex >= 0) {
        if (event->type() == QEvent::MouseButtonPress && QApplication::mouseButtons() == Qt::LeftButton)
            sortRows(ByManufacturer + sortIndex);
        return QWidget::eventFilter(watched, event);
    }
    // The rows' fields and buttons send many events; only these two matter.
    const bool tab = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab;
    if (!tab && event->type() != QEvent::Hide)
        return QWidget::eventFilter(watched, event);
    for (int i = 0; i < m_rows.size(); ++i) {
        if (watched != m_rows.at(i)->goButton())
            continue;
        if (moveFocusFrom(i))
            return true;
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// What the content would paint where the row is, as it paints itself.
void CDeviceTable::paintBehind(QWidget* row)
{
    QWidget* under = row->parentWidget();
    if (!under)
        return;
    QPainter painter(row);
    if (under->autoFillBackground())
        painter.fillRect(row->rect(), under->palette().brush(under->backgroundRole()));
    if (under->testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(under);
        option.rect = under->rect().translated(-row->pos());
        under->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, under);
    }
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
