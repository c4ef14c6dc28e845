#include "columnfit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>

namespace {

// The rest of a combo box's width beside its text room is the style's
// frame and arrow.
int comboNeed(const QComboBox* combo)
{
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    const QSize probe(1000, combo->sizeHint().height());
    return qMax(combo->minimumSizeHint().width(), widest + probe.width() - ColumnFit::comboTextRoom(combo, probe));
}

} // namespace

namespace ColumnFit {

int comboTextRoom(const QComboBox* combo, const QSize& size)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    option.rect = QRect(QPoint(), size);
    int left = 0;
    int right = size.width() - 1;
    for (const QStyle* style : { combo->style(), QApplication::style() }) {
        const QWidget* widget = style == combo->style() ? combo : nullptr;
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, widget);
        const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, widget);
        left = qMax(left, field.left());
        right = qMin(right, qMin(field.right(), arrow.left() - 1));
    }
    return right - left + 1 - 2;
}

int comboWidth(QComboBox* combo)
{
    combo->ensurePolished();
    return comboNeed(combo);
}

void widen(QTableView* table)
{
    QHeaderView* header = table->horizontalHeader();
    // The style sheet's header font (bold, larger) counts only once polished.
    table->ensurePolished();
    header->ensurePolished();
    const QAbstractItemModel* model = table->model();
    for (int column = 0; model && column < model->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue;
        int needed = header->isHidden() ? 0 : header->sectionSizeHint(column);
        // A cell widget stands inside the grid line that closes its column.
        const int grid = table->showGrid() ? 1 : 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (QWidget* cell = table->indexWidget(model->index(row, column))) {
                cell->ensurePolished();
                auto* combo = qobject_cast<QComboBox*>(cell);
                needed = qMax(needed, grid + (combo ? comboWidth(combo) : cell->minimumSizeHint().width()));
            }
        }
        if (needed > table->columnWidth(column))
            table->setColumnWidth(column, needed);
    }
}

int fullWidth(const QTableView* table)
{
    const QHeaderView* header = table->horizontalHeader();
    int width = 2 * table->frameWidth();
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            width += header->sectionSize(column);
    }
    if (table->verticalHeader()->isVisible())
        width += table->verticalHeader()->width();
    if (table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table->verticalScrollBar());
    return width;
}

void showAll(QTableView* table)
{
    widen(table);
    table->setMinimumWidth(qMax(table->minimumWidth(), fullWidth(table)));
}

} // namespace ColumnFit
