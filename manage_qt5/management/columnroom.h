// Columns that open at a set width give up some of it where their table is
// too narrow to show every column whole, as in longer languages; each gives
// no more than it has beyond its own header and cells. Where the table is
// wide enough they keep their set widths, and one whose cells need more
// takes what the table has to spare.
#ifndef COLUMNROOM_H
#define COLUMNROOM_H

#include <QList>
#include <QObject>
#include <QPair>

class QTableView;

class ColumnRoom : public QObject
{
    Q_OBJECT

public:
    // How far a column gives way: to its header and cells, or, where its
    // cells show shortened with their whole text as tool tip, to its header.
    enum Floor { WholeCells, Header };
    // columns: each column with the width it opens at, in the order they give way.
    static void install(QTableView* table, const QList<QPair<int, int>>& columns, Floor floor = WholeCells);
    // Fits the columns again after the table's cells changed.
    static void refit(QTableView* table);
    // The width a column needs for its header and its cells.
    static int need(const QTableView* table, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ColumnRoom(QTableView* table, const QList<QPair<int, int>>& columns, Floor floor);
    void fit();
    int least(int column) const;

    QTableView* m_table;
    // Kept apart from the table: while the table is torn down its viewport
    // still reports to the filter, and the table can no longer be asked.
    QObject* m_viewport;
    QList<QPair<int, int>> m_columns;
    Floor m_floor;
};

#endif
