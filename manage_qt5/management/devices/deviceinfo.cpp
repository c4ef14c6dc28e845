/*
 * Fills a read-only table with the stored devices and reacts to double clicks on it. initInfo
 * fetches the records, appendRow copies each one shown into cells, and the list is then released.
 * What a double click needs later is kept as hidden data in the cells: the device's GUID under its
 * name and the web address under the icon. setHardware reads these back, so it needs no record and
 * no lookup by name.
 */
#include "deviceinfo.h"
#include "plaintip.h"

#include "columnfit.h"
#include "devicenames.h"
#include "hardwareproperties.h"
#include "recordfield.h"
#include "systeminfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

CDeviceInfo::CDeviceInfo(QWidget* parent)
    : QWidget(parent)
    , m_webIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Management/Main/iexplore.png"))
{
    buildWidgets();
    connect(m_table, &QTableWidget::itemDoubleClicked, this, &CDeviceInfo::setHardware);
}

void CDeviceInfo::buildWidgets()
{
    m_title = new QLabel(tr("<p style=\"font-size: 18px; font-weight:bold; color:black;\">"
                            "\t\t\t\t\t\t\t\t<br>Hardware Device Summary:<br></p>"), this);
    m_title->setContentsMargins(30, 0, 30, 0);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignTop);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setHorizontalHeaderLabels({ tr("Hardware Device Name"), tr("Video\nChannels"), tr("Address"),
                                         tr("WWW"), tr("Port"), tr("Device\nDriver") });
    m_table->verticalHeader()->hide();
    // The name takes the width the other columns leave; a name longer than
    // that shows whole in its tool tip.
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    // There are no rows yet, so this measures the header texts alone; initInfo sizes the last
    // three columns again once there is data.
    m_table->resizeColumnsToContents();
    m_table->setColumnWidth(ChannelsColumn, 80);
    m_table->setColumnWidth(AddressColumn, 140);
    ColumnFit::widen(m_table);
    m_table->verticalHeader()->setDefaultSectionSize(21);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_table);
}

void CDeviceInfo::initInfo(const QString& itemName)
{
    // Cleared first, so that a failed fetch leaves an empty table and not the previous devices.
    m_table->setRowCount(0);
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return;
    const auto filter = RecordField::zeroed<__tagZkDeviceParam>();
    __tagZkDeviceParamList* list = info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &filter, 1, false);
    if (!list)
        return;
    for (int i = 0; i < list->count; ++i) {
        // This refers into the fetched list and is valid only until the release below. appendRow
        // copies what it shows, so no cell depends on the list afterwards.
        const __tagZkDeviceParam& device = list->list[i];
        if (itemName.isEmpty()) {
            appendRow(device);
        } else if (RecordField::text(device.name) == itemName) {
            appendRow(device);
            // Leaves the loop and not the method, as the list must still be released and the
            // columns sized.
            break;
        }
    }
    info->ReleaseDeviceParamList(list);
    // The columns that size from their contents follow what is shown now:
    // measured over the texts shown, each once, not over every row.
    QHeaderView* header = m_table->horizontalHeader();
    for (int column : { WebColumn, PortColumn, DriverColumn })
        header->resizeSection(column, ColumnFit::shownCellsWidth(m_table, column));
    // And no column narrower than its header.
    ColumnFit::widen(m_table);
}

void CDeviceInfo::appendRow(const __tagZkDeviceParam& device)
{
    const int row = m_table->rowCount();
    // The row must exist before its cells are set, since QTableWidget accepts items only inside
    // its current size.
    m_table->insertRow(row);
    auto cell = [this, row](int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        // Enabled alone makes a cell neither editable nor selectable, yet it still takes the
        // double click that setHardware waits for.
        item->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(row, column, item);
        return item;
    };
    QTableWidgetItem* name = cell(NameColumn, RecordField::text(device.name));
    name->setData(Qt::UserRole, RecordField::text(device.deviceGuid));
    name->setToolTip(plainTip(name->text()));
    cell(ChannelsColumn, QString::number(device.channelCount));
    cell(AddressColumn, RecordField::text(device.address));
    QTableWidgetItem* web = cell(WebColumn, QString());
    web->setIcon(m_webIcon);
    web->setData(Qt::UserRole, deviceWebAddress(device));
    cell(PortColumn, QString::number(device.port));
    cell(DriverColumn, manufacturerName(device, "CDeviceInfo"));
}

void CDeviceInfo::setHardware(QTableWidgetItem* item)
{
    if (!item)
        return;
    if (item->column() == WebColumn) {
        QDesktopServices::openUrl(QUrl(item->data(Qt::UserRole).toString()));
        return;
    }
    // The click may be in any column but the web one, while the GUID is stored only in the name
    // cell of that row.
    const QTableWidgetItem* nameCell = m_table->item(item->row(), NameColumn);
    if (!nameCell)
        return;
    // One dialog per double-click, gone when it closes.
    CHardwareProperties dialog(nameCell->data(Qt::UserRole).toString(), this);
    // Connected before exec, which blocks until the dialog closes, so changes are passed on while
    // it is open. The table is not refilled here; that takes another initInfo call.
    connect(&dialog, &CHardwareProperties::dataChange, this, &CDeviceInfo::dataChange);
    dialog.exec();
}
