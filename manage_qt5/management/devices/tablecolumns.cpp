/*
 * Settles every width in the constructor, label by label from left to right; the methods then only
 * add up stored widths.
 */
#include "tablecolumns.h"

#include <QtGlobal>

TableColumns::TableColumns(const QVector<int>& cellNeeds, int leading, const QVector<int>& spans,
                           const QVector<int>& labelNeeds)
    : m_widths(cellNeeds)
    , m_leading(qBound(0, leading, int(cellNeeds.size())))
{
    int first = m_leading;
    for (int i = 0; i < spans.size() && first < m_widths.size(); ++i) {
        // A span of 5 with 3 columns left becomes 3, and one of 0 becomes 1.
        const int span = qBound(1, spans.at(i), int(m_widths.size()) - first);
        m_spans.append(span);
        // Cells of 40 and 30 under a label needing 100 lack 30, so the second column grows to 60.
        const int missing = labelNeeds.value(i) - width(first, span);
        // The last column under the label takes what its text lacks.
        if (missing > 0)
            m_widths[first + span - 1] += missing;
        first += span;
    }
}

int TableColumns::width(int first, int count) const
{
    int sum = 0;
    for (int c = qMax(0, first); c < first + count && c < m_widths.size(); ++c)
        sum += m_widths.at(c);
    return sum;
}

int TableColumns::labelWidth(int label) const
{
    if (label < 0 || label >= m_spans.size())
        return 0;
    int first = m_leading;
    for (int i = 0; i < label; ++i)
        first += m_spans.at(i);
    return width(first, m_spans.at(label));
}
