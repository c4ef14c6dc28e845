#include "devicetable.h"

#include "autotablemodel.h"
#include "founddevicedelegate.h"
#include "founddeviceview.h"
#include "devicenames.h"
#include "modifydev.h"
#include "recordfield.h"
#include "selectallrule.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

// The select-all box's place in the first header section, and the room kept
// for it on either side of the centred header text.
const int boxLeft = 2;
const int boxSize = 16;
const int boxGap = 4;

} // namespace

CDeviceTable::CDeviceTable(QWidget* parent)
    : QWidget(parent)
    , m_model(new CAutoTableModel(this))
{
    m_model->setHeaders({ tr("Manufacturers"), tr("Model"), tr("Channels"), tr("IP"), tr("Port"), tr("Username"),
                          tr("Password"), tr("Check") });
    m_view = new FoundDeviceView(this);
    m_view->setObjectName(QStringLiteral("saTB"));
    m_delegate = new FoundDeviceDelegate(m_view);
    m_view->setItemDelegate(m_delegate);
    m_view->setModel(m_model);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                            | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_view->setShowGrid(false);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideRight);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->verticalHeader()->hide();
    // A bar that came and went as rows arrive would lay the table out anew each time.
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_view->viewport()->setObjectName(QStringLiteral("saTBW"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);

    QHeaderView* header = m_view->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(false);
    m_selectAll = new QCheckBox(header);
    m_selectAll->setObjectName(QStringLiteral("cbSelectAll"));
    m_selectAll->setMaximumSize(boxSize, boxSize);
    fitColumns();
    showSelectAll();

    connect(m_model, &CAutoTableModel::changeSelCount, this, &CDeviceTable::changeCount);
    connect(m_selectAll, &QCheckBox::clicked, this, &CDeviceTable::allSelect);
    // A row's box or its check changed, or the rows went.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &CDeviceTable::showSelectAll);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CDeviceTable::showSelectAll);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section <= CAutoTableModel::PortColumn)
            sortRows(ByManufacturer + section);
    });
    connect(header, &QHeaderView::sectionResized, this, &CDeviceTable::placeSelectAll);
    connect(header, &QHeaderView::geometriesChanged, this, &CDeviceTable::placeSelectAll);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CDeviceTable::placeSelectAll);
    connect(m_delegate, &FoundDeviceDelegate::goClicked, this, [this](const QPersistentModelIndex& index) {
        go(index);
    });
    connect(m_view, &FoundDeviceView::goPressed, this, &CDeviceTable::go);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &CDeviceTable::openNetSettings);
}

// Every column as wide as the widest text it can show in any row, found
// or not yet: the table reads the same before the first device and after.
void CDeviceTable::fitColumns()
{
    m_view->ensurePolished();
    QHeaderView* header = m_view->horizontalHeader();
    header->ensurePolished();
    QStringList makers;
    for (int code = 0; code <= ZK_PROTOCOL_ONVIF; ++code)
        makers << manufacturerName(code, "CAutoTableModel");
    QStringList kinds;
    for (int kind : { ZK_KIND_DVR, ZK_KIND_NVR, ZK_KIND_HVR, ZK_KIND_XVR, ZK_KIND_IPC, ZK_KIND_FISHEYE })
        kinds << deviceKindName(kind);
    const QList<QStringList> texts { makers, kinds, { QStringLiteral("255") }, { QStringLiteral("255.255.255.255") },
                                     { QStringLiteral("65535") } };
    for (int column = 0; column < CAutoTableModel::ColumnCount; ++column) {
        int need = m_delegate->columnNeed(column);
        for (const QString& text : texts.value(column))
            need = qMax(need, m_delegate->textNeed(text, column == CAutoTableModel::MakerColumn, false));
        int label = header->sectionSizeHint(column);
        if (column == CAutoTableModel::MakerColumn)
            label += 2 * (boxLeft + boxSize + boxGap);
        header->resizeSection(column, qMax(need, label));
    }
    // Wider than the wizard in some languages: the view scrolls to the rest.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_delegate->rowHeight());
    header->setMinimumHeight(qMax(header->sizeHint().height(), boxSize + 4));
    placeSelectAll();
}

QSize CDeviceTable::sizeHint() const
{
    const QSize base = QWidget::sizeHint();
    const int frame = 2 * m_view->frameWidth();
    const int bar = m_view->verticalScrollBar()->sizeHint().width();
    return QSize(qMax(base.width(), m_view->horizontalHeader()->length() + frame + bar), base.height());
}

void CDeviceTable::placeSelectAll()
{
    QHeaderView* header = m_view->horizontalHeader();
    const int x = header->sectionViewportPosition(CAutoTableModel::MakerColumn) + boxLeft;
    const int height = header->height() > 0 ? header->height() : header->sizeHint().height();
    m_selectAll->setGeometry(x, qMax(0, (height - boxSize) / 2), boxSize, boxSize);
    // It goes with its column when the table scrolls sideways.
    m_selectAll->setVisible(x >= 0);
}

void CDeviceTable::addDevice(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord)
{
    m_model->addDevice(device, searchRecord);
}

void CDeviceTable::updateDevice(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord, int row)
{
    m_model->updateDevice(row, device, searchRecord);
}

ZK_DEVICE_PARAM CDeviceTable::deviceAt(int row) const
{
    return m_model->device(row);
}

bool CDeviceTable::isChecked(int row) const
{
    return m_model->isChecked(row);
}

int CDeviceTable::rowCount() const
{
    return m_model->rowCount();
}

int CDeviceTable::rowOfAddress(const QString& address) const
{
    return m_model->rowOfAddress(address);
}

void CDeviceTable::setStoredSerials(const QSet<QString>& serials)
{
    m_model->setStoredSerials(serials);
}

void CDeviceTable::clearRows()
{
    // Rows do not wait for their checks: those finish alone and find no row.
    m_model->clear();
}

void CDeviceTable::allSelect()
{
    // The box has toggled itself already; the rows decide what the click means.
    m_model->setAllChecked(SelectAllRule(m_model->addableCount(), m_model->checkedCount()).clickTicks());
    showSelectAll();
}

void CDeviceTable::showSelectAll()
{
    SelectAllRule(m_model->addableCount(), m_model->checkedCount()).show(m_selectAll);
}

void CDeviceTable::sortRows(int code)
{
    m_model->sortByColumn(code - ByManufacturer);
}

void CDeviceTable::go(const QModelIndex& index)
{
    if (index.isValid())
        m_model->checkTyped(index.row());
}

void CDeviceTable::openNetSettings(const QModelIndex& index)
{
    // The fields and "Go" take a double click as theirs.
    if (!index.isValid() || index.column() > CAutoTableModel::PortColumn)
        return;
    // The row is found again by its device: checks and sorting may move it meanwhile.
    const QPersistentModelIndex row(index);
    CModifyDev dialog(m_model->searchRecord(index.row()), this);
    dialog.exec();
    if (dialog.settingsTaken() && row.isValid())
        m_model->deviceMoved(row.row(), dialog.takenSettings(), dialog.userName(), dialog.password());
}

void CDeviceTable::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
