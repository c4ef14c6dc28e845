/*
 * Builds the template and camera tables of a settings page, sizes them as a pair and reads the
 * stored storage rows again, so that a refresh can keep the user's edits. A page sets up both
 * tables and lays them out, fills in its rows, and fits the columns last, because the fitting
 * measures real cells. The private helpers serve the templates in the header: layOut connects the
 * buttons made here, and refreshRows takes its data from storedRows. Nothing here writes to the
 * database.
 */
#include "templaterows.h"

#include "camerarecords.h"
#include "columnfit.h"
#include "systeminfo.h"
#include "videorecordrow.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

int TemplateRows::appendRow(QTableWidget* table, const QString& caption)
{
    // The old row count is the index of the new row, and it is returned so that the caller can
    // place its own cells there.
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    table->setRowHeight(row, 21);
    auto* empty = new QTableWidgetItem;
    empty->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, 0, empty);
    auto* name = new QTableWidgetItem(caption);
    name->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, 1, name);
    return row;
}

void TemplateRows::setUpTemplateTable(QTableWidget* table, const int* widths, int columns)
{
    table->verticalHeader()->hide();
    // One row: a scroll bar would cover it.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(21);
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, widths[c]);
}

QTableView* TemplateRows::cameraTable(QAbstractItemModel* model, QAbstractItemDelegate* delegate, const int* widths,
                                      int columns, QWidget* page)
{
    auto* table = new QTableView(page);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->verticalHeader()->setDefaultSectionSize(21);
    // The widths below need the model first: a header without columns ignores setColumnWidth.
    table->setModel(model);
    table->setItemDelegate(delegate);
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, widths[c]);
    return table;
}

// Both tables start again from the least widths, so a second call can also make a column narrower.
// Each column then takes the larger width of the two tables: 70 in the template and 65 in the
// camera table give 70 in both.
void TemplateRows::fitColumns(QTableView* templateTable, QTableView* cameraTable, const int* least, int columns,
                              const QList<int>& shortened)
{
    for (int c = 0; c < columns; ++c) {
        templateTable->setColumnWidth(c, least[c]);
        cameraTable->setColumnWidth(c, least[c]);
    }
    // Headers and cell widgets, measured as shown.
    ColumnFit::widen(templateTable);
    ColumnFit::widen(cameraTable);
    for (int c = 0; c < columns; ++c) {
        int width = qMax(templateTable->columnWidth(c), cameraTable->columnWidth(c));
        // The template table may have fewer columns than the camera table: the recording page
        // passes 9 columns for a template of 8. For the ninth the template counts as 0 wide and
        // its setColumnWidth has no effect.
        if (c < templateTable->model()->columnCount())
            width = qMax(width, ColumnFit::cellsWidth(templateTable, c));
        // A long name or path would stretch the dialog past the screen: it
        // is shown shortened, whole in its tool tip.
        if (c < cameraTable->model()->columnCount() && !shortened.contains(c))
            width = qMax(width, ColumnFit::cellsWidth(cameraTable, c));
        templateTable->setColumnWidth(c, width);
        cameraTable->setColumnWidth(c, width);
    }
    cameraTable->setMinimumWidth(ColumnFit::fullWidth(cameraTable));
    templateTable->setMinimumWidth(cameraTable->minimumWidth());
    int rows = 0;
    for (int r = 0; r < templateTable->model()->rowCount(); ++r)
        rows += templateTable->rowHeight(r);
    // The height is header, rows and the frame at top and bottom: a 34-pixel header, one 21-pixel
    // row and a 1-pixel frame make 57.
    templateTable->setFixedHeight(templateTable->horizontalHeader()->sizeHint().height() + rows
                                  + 2 * templateTable->frameWidth());
}

// Returns the buttons unconnected, since only the template caller knows the page's class and
// slots. The page must not have a layout yet, as the outer one installs itself on it. Tables and
// buttons become children of the group box once their layouts join it.
TemplateRows::Buttons TemplateRows::buildLayout(QWidget* page, const QString& title, QTableWidget* templateTable,
                                                QTableView* cameraTable)
{
    const Buttons buttons { new QPushButton(tr("Select All"), page), new QPushButton(tr("Clear All"), page),
                            new QPushButton(tr("Set"), page) };
    auto* row = new QHBoxLayout;
    row->addWidget(buttons.selectAll);
    row->addWidget(buttons.clearAll);
    row->addStretch(10);
    row->addWidget(new QLabel(tr("Set all template values on selected cameras:"), page));
    row->addWidget(buttons.set);

    auto* box = new QGroupBox(title, page);
    auto* column = new QVBoxLayout(box);
    column->addWidget(new QLabel(tr("Template"), box));
    column->addWidget(templateTable);
    column->addWidget(cameraTable);
    column->addLayout(row);

    auto* around = new QHBoxLayout(page);
    around->setContentsMargins(0, 10, 10, 10);
    around->addWidget(box);
    return buttons;
}

// On failure *out stays untouched. The records are copied into the hash, so they outlive the list
// released below.
bool TemplateRows::storedRows(QHash<QString, __tagZkStorageInfo>* out)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = RecordField::zeroed<__tagZkStorageInfo>();
    __tagZkStorageInfoList* list = info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, &filter, 0, false);
    if (!list)
        return false;
    for (int i = 0; i < list->count; ++i) {
        const QString guid = RecordField::text(list->list[i].channelGuid);
        // QHash::insert would replace an earlier entry, so the check is what keeps the first row
        // of a channel.
        if (!out->contains(guid))
            out->insert(guid, list->list[i]);
    }
    info->ReleaseStorageInfoList(list);
    return true;
}

// Compares three values for each column: the one shown, the one the row was read with and the one
// stored now. With 10 read and 20 typed, a stored 10 leaves 20 on screen, while a stored 15
// replaces it. It must run before refreshRows overwrites row.record, which is the base of the
// comparison.
void TemplateRows::followRecording(VideoRecordRow& row, const __tagZkStorageInfo& stored)
{
    const __tagZkStorageInfo& read = row.record;
    follow(row.recordMode, int(read.recordMode), int(stored.recordMode));
    // The row holds the name in its shown form, so both records are converted too; a raw name
    // could differ from it and pass for a user's change.
    follow(row.scheduleName, CameraRecords::shownScheduleName(RecordField::text(read.schedule.name)),
           CameraRecords::shownScheduleName(RecordField::text(stored.schedule.name)));
    follow(row.preRecordEnabled, read.preRecordEnabled != 0, stored.preRecordEnabled != 0);
    follow(row.preRecordSeconds, int(read.preRecordSeconds), int(stored.preRecordSeconds));
    follow(row.postRecordEnabled, read.postRecordEnabled != 0, stored.postRecordEnabled != 0);
    follow(row.postRecordSeconds, int(read.postRecordSeconds), int(stored.postRecordSeconds));
}
