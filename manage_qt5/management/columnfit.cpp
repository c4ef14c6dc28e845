#include "columnfit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QtMath>
#include <QTableView>
#include <QTextLayout>
#include <QTreeView>

namespace {

// The rest of a combo box's width beside its text room is the style's
// frame and arrow.
int comboNeed(const QComboBox* combo)
{
    // A box that shortens its texts keeps the width it is given; only the
    // texts it names in its property "wholeTexts" show whole.
    const bool shortens = combo->sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon;
    const QStringList whole = combo->property("wholeTexts").toStringList();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        if (!shortens || whole.contains(combo->itemText(i)))
            widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    }
    if (widest == 0)
        return combo->minimumSizeHint().width();
    const QSize probe(1000, combo->sizeHint().height());
    return qMax(combo->minimumSizeHint().width(), widest + probe.width() - ColumnFit::comboTextRoom(combo, probe));
}

struct Wrapped {
    int lines = 0;
    int width = 0;   // of the widest line
    int height = 0;  // of all lines, as the item views lay them out
};

Wrapped wrap(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    Wrapped out;
    qreal widest = 0;
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = qMax(widest, line.naturalTextWidth());
        height += line.height();
        ++out.lines;
    }
    layout.endLayout();
    out.width = qCeil(widest);
    out.height = qCeil(height);
    return out;
}

// The least width at which the text wraps into at most `lines` lines.
int wrappedWidth(const QString& text, const QFont& font, int lines)
{
    int low = 1;
    int high = wrap(text, font, 1 << 20).width;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (wrap(text, font, mid).lines <= lines)
            high = mid;
        else
            low = mid + 1;
    }
    return wrap(text, font, high).width;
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

int cellsWidth(const QTableView* table, int column)
{
    const QAbstractItemModel* model = table->model();
    if (!model)
        return 0;
    // The view's style draws the cells, a style sheet's padding included.
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.widget = table;
    option.font = table->font();
    int width = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, column);
        if (!table->indexWidget(index))
            width = qMax(width, table->itemDelegate(index)->sizeHint(option, index).width());
    }
    // A cell is drawn inside the grid line that closes its column.
    return width > 0 && table->showGrid() ? width + 1 : width;
}

int shownCellsWidth(const QTableView* table, int column)
{
    const QAbstractItemModel* model = table->model();
    if (!model)
        return 0;
    QSet<QString> measured;
    int width = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, column);
        if (table->isRowHidden(row))
            continue;
        if (QWidget* cell = table->indexWidget(index)) {
            width = qMax(width, cell->sizeHint().width());
            continue;
        }
        // A picture other than an icon or pixmap has no key: measured every time.
        const QVariant picture = index.data(Qt::DecorationRole);
        qint64 pictureKey = 0;
        if (picture.userType() == QMetaType::QIcon)
            pictureKey = picture.value<QIcon>().cacheKey();
        else if (picture.userType() == QMetaType::QPixmap)
            pictureKey = picture.value<QPixmap>().cacheKey();
        else if (!picture.isNull())
            pictureKey = -1;
        const QString shown = index.data(Qt::DisplayRole).toString() + QLatin1Char('\x1f') + QString::number(pictureKey);
        if (pictureKey == -1 || !measured.contains(shown)) {
            measured.insert(shown);
            width = qMax(width, table->sizeHintForIndex(index).width());
        }
    }
    // The grid line that closes the column, as the view counts it.
    return table->showGrid() ? width + 1 : width;
}

int treeWidth(QTreeView* tree)
{
    // The style sheet's font counts only once polished.
    tree->ensurePolished();
    // The tree's own measure (indentation included) is reached through the base.
    return static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(0) + 2 * tree->frameWidth();
}

int wrapTree(QTreeView* tree, int lines)
{
    QAbstractItemModel* model = tree->model();
    const int oneLine = treeWidth(tree);
    if (!model)
        return oneLine;
    QList<QModelIndex> items;
    for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row)
        items << model->index(row, 0, tree->rootIndex());
    // What the text saves on more lines; indentation and margins stay.
    int widest = 0;
    int room = 0;
    for (const QModelIndex& item : items) {
        const QString text = item.data().toString();
        widest = qMax(widest, tree->fontMetrics().horizontalAdvance(text));
        room = qMax(room, wrappedWidth(text, tree->font(), lines));
    }
    tree->setWordWrap(true);
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.widget = tree;
    option.font = tree->font();
    for (const QModelIndex& item : items) {
        const QString text = item.data().toString();
        const Wrapped wrapped = wrap(text, tree->font(), room);
        if (wrapped.lines <= 1)
            continue;
        // The tree sizes its rows for one line whatever it wraps.
        QSize size = tree->itemDelegate(item)->sizeHint(option, item);
        size.rheight() += wrapped.height - wrap(text, tree->font(), 1 << 20).height;
        model->setData(item, size, Qt::SizeHintRole);
    }
    const int width = oneLine - widest + room;
    // The stretched column keeps the header's least and default sizes
    // (a wide character, 100 px), wider than the wrapped names may be: the
    // text would run past the viewport.
    QHeaderView* header = tree->header();
    const int column = width - 2 * tree->frameWidth();
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), column));
    header->setDefaultSectionSize(qMin(header->defaultSectionSize(), column));
    header->resizeSection(0, qMin(header->sectionSize(0), column));
    return width;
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
