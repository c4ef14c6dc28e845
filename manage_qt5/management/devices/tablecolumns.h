// The column widths of a hand-built table, shared by its header and its rows:
// each column is as wide as its cells need, and a header label's columns
// widen until its text fits, so a label always sits over its own fields and
// neither is cut, whatever the language.
#ifndef TABLECOLUMNS_H
#define TABLECOLUMNS_H

#include <QVector>

class TableColumns
{
public:
    TableColumns() = default;
    // cellNeeds: the width each column's cells need. The labels follow
    // `leading` columns without a label; label i spans spans[i] columns and
    // needs labelNeeds[i]. Columns after the last label have none.
    TableColumns(const QVector<int>& cellNeeds, int leading, const QVector<int>& spans,
                 const QVector<int>& labelNeeds);

    bool isEmpty() const { return m_widths.isEmpty(); }
    int count() const { return m_widths.size(); }
    int width(int column) const { return m_widths.value(column); }
    int width(int first, int count) const;
    int total() const { return width(0, m_widths.size()); }
    // The room before the first label, and the width of label i.
    int leadingWidth() const { return width(0, m_leading); }
    int labelWidth(int label) const;

private:
    QVector<int> m_widths;
    int m_leading = 0;
    QVector<int> m_spans;
};

#endif
