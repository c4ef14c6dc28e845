#include "templaterows.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionComboBox>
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

// Where a combo box's text goes at the given size. A box with a style sheet
// of its own has the sheet's arrow but still draws its text where the plain
// style puts it: the text gets what both leave, less a pixel each side.
int comboTextRoom(const QComboBox* box, const QSize& size)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = QRect(QPoint(), size);
    int left = 0;
    int right = size.width() - 1;
    for (const QStyle* style : { box->style(), QApplication::style() }) {
        const QWidget* widget = style == box->style() ? box : nullptr;
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, widget);
        const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, widget);
        left = qMax(left, field.left());
        right = qMin(right, qMin(field.right(), arrow.left() - 1));
    }
    return right - left + 1 - 2;
}

// What a cell widget needs to show its content whole: a combo box its widest
// item beside its arrow, anything else its least size.
int widgetNeed(QWidget* widget)
{
    auto* box = qobject_cast<QComboBox*>(widget);
    if (!box)
        return widget->minimumSizeHint().width();
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    const QSize probe(1000, box->sizeHint().height());
    return widest + probe.width() - comboTextRoom(box, probe);
}

// The widest need of a column's cells: cell widgets by what they show,
// the others as the view's delegate measures them.
int cellsNeed(QTableView* table, int column)
{
    int width = 0;
    QAbstractItemModel* model = table->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, column);
        if (QWidget* widget = table->indexWidget(index)) {
            width = qMax(width, widgetNeed(widget));
        } else {
            QStyleOptionViewItem option;
            option.initFrom(table->viewport());
            option.font = table->font();
            width = qMax(width, table->itemDelegate(index)->sizeHint(option, index).width());
        }
    }
    return width;
}

} // namespace

void TemplateRows::fitColumns(QTableView* templateTable, QTableView* cameraTable, const int* least, int columns)
{
    // Measured as shown: the style sheet may change fonts and margins.
    templateTable->ensurePolished();
    cameraTable->ensurePolished();
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        int width = least[c];
        for (QTableView* table : { templateTable, cameraTable }) {
            if (c >= table->model()->columnCount())
                continue;
            // A cell widget stands inside the grid line.
            width = qMax(width, cellsNeed(table, c) + (table->showGrid() ? 1 : 0));
            width = qMax(width, table->horizontalHeader()->sectionSizeHint(c));
        }
        templateTable->setColumnWidth(c, width);
        cameraTable->setColumnWidth(c, width);
        total += width;
    }
    cameraTable->setMinimumWidth(total + cameraTable->verticalScrollBar()->sizeHint().width()
                                 + 2 * cameraTable->frameWidth());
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
