#include "itemviewcells.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QItemDelegate>
#include <QListView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTreeView>
#include <QtMath>

namespace {

// What the views and delegates use to lay out a cell, reached as they reach
// it themselves: a view's own options, a delegate's own reading of the model.
struct ViewAccess : QAbstractItemView {
    using QAbstractItemView::viewOptions;
    static bool editing(const QAbstractItemView* view)
    {
        return (view->*(&ViewAccess::state))() == EditingState;
    }
};
struct StyledAccess : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};
struct ItemAccess : QItemDelegate {
    using QItemDelegate::decoration;
    using QItemDelegate::doCheck;
    using QItemDelegate::doLayout;
    using QItemDelegate::setOptions;
    using QItemDelegate::textRectangle;
};

QStyleOptionViewItem viewOptions(const QAbstractItemView* view)
{
    return (view->*(&ViewAccess::viewOptions))();
}

// The room a text takes laid out as the item views lay it out: lines at
// their breaks, wrapped at width when asked.
QSize textNeeds(const QString& text, const QFont& font, int width, bool wrap)
{
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return QSize(qCeil(widest), qCeil(height));
}

int lineCount(const QString& text, const QFont& font, int width, bool wrap)
{
    if (!wrap)
        return text.count(QLatin1Char('\n')) + 1;
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++count;
    }
    layout.endLayout();
    return count;
}

// Both delegates draw the text inside a focus frame's margin either side.
int textMargin(const QAbstractItemView* view)
{
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

struct Measure {
    QString text;
    QFont font;
    QRect room;
    bool wrap = false;
    bool measured = false;
};

// As the styles draw a styled delegate's cell: the text rect the style lays
// out beside check box and icon, less the text margin.
Measure styled(const QAbstractItemView* view, const QStyledItemDelegate* delegate, QStyleOptionViewItem option,
               const QModelIndex& index)
{
    (delegate->*(&StyledAccess::initStyleOption))(&option, index);
    Measure m;
    if (!(option.features & QStyleOptionViewItem::HasDisplay))
        return m;
    m.text = option.text;
    m.font = option.font;
    m.wrap = option.features & QStyleOptionViewItem::WrapText;
    const int margin = textMargin(view);
    m.room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view).adjusted(margin, 0, -margin, 0);
    m.measured = true;
    return m;
}

// As QItemDelegate::paint lays a cell out: its check and decoration first,
// the text in what is left, less the text margin.
Measure item(const QAbstractItemView* view, const QItemDelegate* delegate, const QStyleOptionViewItem& given,
             const QModelIndex& index)
{
    const QStyleOptionViewItem option = (delegate->*(&ItemAccess::setOptions))(index, given);
    Measure m;
    const QVariant display = index.data(Qt::DisplayRole);
    if (!display.isValid() || display.isNull())
        return m;
    // The text as QItemDelegate writes a value, which is how QStyledItemDelegate writes it too.
    m.text = QStyledItemDelegate().displayText(display, option.locale);
    m.font = option.font;
    m.wrap = option.features & QStyleOptionViewItem::WrapText;

    QRect decoration;
    const QVariant picture = index.data(Qt::DecorationRole);
    if (picture.isValid()) {
        if (picture.userType() == QMetaType::QIcon)
            decoration = QRect(QPoint(), qvariant_cast<QIcon>(picture).actualSize(option.decorationSize));
        else
            decoration = QRect(QPoint(), (delegate->*(&ItemAccess::decoration))(option, picture).size());
    }
    QRect check;
    const QVariant checkState = index.data(Qt::CheckStateRole);
    if (checkState.isValid())
        check = (delegate->*(&ItemAccess::doCheck))(option, option.rect, checkState);
    // Unwrapped text is measured without a width limit, as the delegate does.
    QRect bounds = option.rect;
    if (!m.wrap)
        bounds.setWidth(1 << 20);
    QRect text = (delegate->*(&ItemAccess::textRectangle))(nullptr, bounds, option.font, m.text);
    (delegate->*(&ItemAccess::doLayout))(option, &check, &decoration, &text, false);
    const int margin = textMargin(view);
    m.room = text.adjusted(margin, 0, -margin, 0);
    m.measured = true;
    return m;
}

// A delegate of its own layout: what it asks for beyond the cell.
bool cutBySizeHint(const QAbstractItemDelegate* delegate, const QStyleOptionViewItem& option, const QModelIndex& index,
                   CutCell* cell)
{
    const int needed = delegate->sizeHint(option, index).width();
    if (needed <= option.rect.width())
        return false;
    *cell = { index.row(), index.column(), index.data(Qt::DisplayRole).toString(),
              QSize(needed, option.rect.height()), option.rect.size(), false };
    return true;
}

QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

bool wholeInToolTip(const QModelIndex& index, const QString& text)
{
    const QString tip = plain(index.data(Qt::ToolTipRole).toString()).simplified();
    return !tip.isEmpty() && tip.contains(text.simplified());
}

class Cells
{
public:
    explicit Cells(const QAbstractItemView* view)
        : m_view(view)
        , m_options(viewOptions(view))
        , m_shown(view->viewport()->rect())
    {
    }

    QList<CutCell> run()
    {
        const QAbstractItemModel* model = m_view->model();
        if (!model)
            return m_cut;
        if (const auto* table = qobject_cast<const QTableView*>(m_view))
            tableCells(table);
        else if (const auto* tree = qobject_cast<const QTreeView*>(m_view))
            treeCells(tree);
        else
            listCells();
        return m_cut;
    }

private:
    void tableCells(const QTableView* table)
    {
        const QAbstractItemModel* model = table->model();
        const int lastRow = table->rowAt(m_shown.bottom());
        const int lastColumn = table->columnAt(m_shown.right());
        const int rows = lastRow < 0 ? model->rowCount(table->rootIndex()) - 1 : lastRow;
        const int columns = lastColumn < 0 ? model->columnCount(table->rootIndex()) - 1 : lastColumn;
        for (int r = qMax(0, table->rowAt(0)); r <= rows; ++r) {
            if (table->isRowHidden(r))
                continue;
            for (int c = qMax(0, table->columnAt(0)); c <= columns; ++c) {
                if (!table->isColumnHidden(c))
                    cell(model->index(r, c, table->rootIndex()));
            }
        }
    }

    void treeCells(const QTreeView* tree)
    {
        const QAbstractItemModel* model = tree->model();
        const QHeaderView* header = tree->header();
        for (QModelIndex row = model->index(0, 0, tree->rootIndex()); row.isValid(); row = tree->indexBelow(row)) {
            const QRect rowRect = tree->visualRect(row);
            if (rowRect.top() > m_shown.bottom())
                break;
            if (rowRect.bottom() < m_shown.top())
                continue;
            for (int c = 0; c < header->count(); ++c) {
                if (!header->isSectionHidden(c))
                    cell(row.sibling(row.row(), c));
            }
        }
    }

    void listCells()
    {
        const QAbstractItemModel* model = m_view->model();
        const auto* list = qobject_cast<const QListView*>(m_view);
        const int column = list ? list->modelColumn() : 0;
        for (int r = 0; r < model->rowCount(m_view->rootIndex()); ++r) {
            if (list && list->isRowHidden(r))
                continue;
            cell(model->index(r, column, m_view->rootIndex()));
        }
    }

    bool fixedColumn(int column) const
    {
        const QHeaderView* header = nullptr;
        if (const auto* table = qobject_cast<const QTableView*>(m_view))
            header = table->horizontalHeader();
        else if (const auto* tree = qobject_cast<const QTreeView*>(m_view))
            header = tree->header();
        return header && header->sectionResizeMode(column) == QHeaderView::Fixed;
    }

    bool ownWidget(const QModelIndex& index) const
    {
        return m_view->indexWidget(index) || m_view->isPersistentEditorOpen(index)
               || (ViewAccess::editing(m_view) && m_view->currentIndex() == index);
    }

    void cell(const QModelIndex& index)
    {
        if (!index.isValid() || ownWidget(index))
            return;
        QStyleOptionViewItem option = m_options;
        option.rect = m_view->visualRect(index);
        if (option.rect.isEmpty() || !option.rect.intersects(m_shown))
            return;
        const QAbstractItemDelegate* delegate = m_view->itemDelegate(index);
        Measure m;
        if (const auto* styledDelegate = qobject_cast<const QStyledItemDelegate*>(delegate)) {
            m = styled(m_view, styledDelegate, option, index);
        } else if (const auto* itemDelegate = qobject_cast<const QItemDelegate*>(delegate)) {
            m = item(m_view, itemDelegate, option, index);
        } else {
            CutCell cut;
            if (delegate && cutBySizeHint(delegate, option, index, &cut) && !wholeInToolTip(index, cut.text))
                m_cut.append(cut);
            return;
        }
        if (!m.measured || m.text.isEmpty())
            return;
        // The text is laid out in the cell's room; what lies past the
        // viewport's side is cut at the opened size, unless its column is a
        // fixed one the view is meant to scroll to.
        const int lineWidth = m.room.width();
        const QSize wrapped = textNeeds(m.text, m.font, lineWidth, m.wrap);
        const QSize oneLine = textNeeds(m.text, m.font, lineWidth, false);
        if (!fixedColumn(index.column())) {
            m.room.setLeft(qMax(m.room.left(), m_shown.left()));
            m.room.setRight(qMin(m.room.right(), m_shown.right()));
        }
        CutCell cut { index.row(), index.column(), m.text, QSize(oneLine.width(), wrapped.height()), m.room.size(),
                      false };
        if (wrapped.width() > m.room.width()) {
            // A word longer than the line, or a line past the viewport.
            cut.needed.setWidth(wrapped.width());
        } else if (lineCount(m.text, m.font, lineWidth, m.wrap) > 1 && wrapped.height() > m.room.height()) {
            // One line a shade taller than its row is clipped, not cut short;
            // a second line that does not fit is left out.
            cut.vertical = true;
        } else {
            return;
        }
        if (!wholeInToolTip(index, m.text))
            m_cut.append(cut);
    }

    const QAbstractItemView* m_view;
    const QStyleOptionViewItem m_options;
    const QRect m_shown;
    QList<CutCell> m_cut;
};

} // namespace

QList<CutCell> ItemViewCells::cut(const QAbstractItemView* view)
{
    if (qobject_cast<const QHeaderView*>(view))
        return {};
    return Cells(view).run();
}
