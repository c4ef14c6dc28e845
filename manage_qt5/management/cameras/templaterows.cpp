#include "templaterows.h"

#include "columnfit.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

int TemplateRows::appendRow(QTableWidget* table, const QString& caption)
{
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
    table->setModel(model);
    table->setItemDelegate(delegate);
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, widths[c]);
    return table;
}

namespace {

// The widest of a column's cells that the view's delegate draws; cell
// widgets are ColumnFit's to measure.
int drawnCellsNeed(QTableView* table, int column)
{
    int width = 0;
    QAbstractItemModel* model = table->model();
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.font = table->font();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, column);
        if (!table->indexWidget(index))
            width = qMax(width, table->itemDelegate(index)->sizeHint(option, index).width());
    }
    return width;
}

} // namespace

void TemplateRows::fitColumns(QTableView* templateTable, QTableView* cameraTable, const int* least, int columns)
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
        for (QTableView* table : { templateTable, cameraTable }) {
            if (c < table->model()->columnCount())
                width = qMax(width, drawnCellsNeed(table, c));
        }
        templateTable->setColumnWidth(c, width);
        cameraTable->setColumnWidth(c, width);
    }
    cameraTable->setMinimumWidth(ColumnFit::fullWidth(cameraTable));
    templateTable->setMinimumWidth(cameraTable->minimumWidth());
    int rows = 0;
    for (int r = 0; r < templateTable->model()->rowCount(); ++r)
        rows += templateTable->rowHeight(r);
    templateTable->setFixedHeight(templateTable->horizontalHeader()->sizeHint().height() + rows
                                  + 2 * templateTable->frameWidth());
}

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
