// The header line of a hand-built table: labels over the columns of its rows,
// each label exactly as wide as the columns it names and starting where they
// start inside the scroll area below it.
#ifndef COLUMNHEADER_H
#define COLUMNHEADER_H

#include "tablecolumns.h"

#include <QList>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QWidget;

class ColumnHeader
{
public:
    ColumnHeader();

    void add(QLabel* label);
    // Lays the table out: this header over a scroll area "saTB" showing the
    // widget that carries the rows. The table's layout takes the header's.
    QScrollArea* layOut(QWidget* table, QWidget* rows);
    bool isFitted() const { return !m_columns.isEmpty(); }
    const TableColumns& columns() const { return m_columns; }
    // Fixes the columns once (later calls change nothing), from the needs of
    // a first row's cells and the labels' texts (see TableColumns for leading
    // and spans); the scroll area that shows the rows keeps room for every column.
    const TableColumns& fit(const QVector<int>& cellNeeds, int leading, const QVector<int>& spans,
                            QScrollArea* scroll);

private:
    QHBoxLayout* m_layout;
    QList<QLabel*> m_labels;
    TableColumns m_columns;
};

#endif
