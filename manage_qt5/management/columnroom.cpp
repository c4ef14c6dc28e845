#include "columnroom.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

ColumnRoom::ColumnRoom(QTableView* table, const QList<QPair<int, int>>& columns, Floor floor)
    : QObject(table)
    , m_table(table)
    , m_viewport(table->viewport())
    , m_columns(columns)
    , m_floor(floor)
{
}

void ColumnRoom::install(QTableView* table, const QList<QPair<int, int>>& columns, Floor floor)
{
    auto* room = new ColumnRoom(table, columns, floor);
    for (const auto& [column, width] : columns)
        table->setColumnWidth(column, width);
    // The viewport, not the table's owner: a page shown for the first time
    // gets its size before its table's viewport does.
    room->m_viewport->installEventFilter(room);
}

void ColumnRoom::refit(QTableView* table)
{
    if (auto* room = table->findChild<ColumnRoom*>(QString(), Qt::FindDirectChildrenOnly))
        room->fit();
}

bool ColumnRoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

int ColumnRoom::need(const QTableView* table, int column)
{
    // Public in the base class, where the cells' delegates and widgets answer.
    const QAbstractItemView* view = table;
    const QHeaderView* header = table->horizontalHeader();
    const int width = qMax(header->sectionSizeHint(column), view->sizeHintForColumn(column));
    // A stretching last column keeps at least the size it had when it was
    // set to stretch, the default one.
    if (column == header->count() - 1 && header->stretchLastSection())
        return qMax(width, header->defaultSectionSize());
    return width;
}

int ColumnRoom::least(int column) const
{
    return m_floor == Header ? m_table->horizontalHeader()->sectionSizeHint(column) : need(m_table, column);
}

void ColumnRoom::fit()
{
    const QHeaderView* header = m_table->horizontalHeader();
    const int last = header->count() - 1;
    int wanted = 0;
    for (int column = 0; column <= last; ++column) {
        if (header->isSectionHidden(column))
            continue;
        auto given = std::find_if(m_columns.cbegin(), m_columns.cend(),
                                  [column](const QPair<int, int>& c) { return c.first == column; });
        if (given != m_columns.cend())
            wanted += given->second;
        else if (column == last && header->stretchLastSection())
            wanted += need(m_table, column);
        else
            wanted += header->sectionSize(column);
    }
    int lacking = wanted - m_table->viewport()->width();
    for (const auto& [column, width] : m_columns) {
        const int given = qBound(0, lacking, width - least(column));
        m_table->setColumnWidth(column, width - given);
        lacking -= given;
    }
    // Room a stretching last column would take goes first to a column too
    // narrow for its longest cell.
    for (const auto& [column, width] : m_columns) {
        // Measuring a column's cells is dear: only where there is room to give.
        if (lacking >= 0)
            break;
        const int taken = qBound(0, -lacking, need(m_table, column) - width);
        if (taken > 0) {
            m_table->setColumnWidth(column, width + taken);
            lacking += taken;
        }
    }
}
