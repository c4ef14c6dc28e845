/*
 * Puts a line of labels above a scroll area and lines both up on the same columns. Labels must be
 * added before fit, which measures those it finds; layOut creates the scroll area that fit then
 * takes along with a first row's needs. Until layOut runs, the label layout belongs to no widget.
 */
#include "columnheader.h"

#include "cellwidth.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

ColumnHeader::ColumnHeader()
    : m_layout(new QHBoxLayout)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void ColumnHeader::add(QLabel* label)
{
    m_labels.append(label);
    m_layout->addWidget(label);
}

QScrollArea* ColumnHeader::layOut(QWidget* table, QWidget* rows)
{
    auto* scroll = new QScrollArea(table);
    scroll->setObjectName(QStringLiteral("saTB"));
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(table);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(m_layout);
    layout->addWidget(scroll);
    return scroll;
}

const TableColumns& ColumnHeader::fit(const QVector<int>& cellNeeds, int leading, const QVector<int>& spans,
                                      QScrollArea* scroll)
{
    // A repeat would also append a second stretch to the header line.
    if (isFitted())
        return m_columns;
    QVector<int> labelNeeds;
    for (const QLabel* label : m_labels) {
        // A character's room between neighbouring labels.
        labelNeeds.append(CellWidth::label(label, { label->text() }) + label->fontMetrics().averageCharWidth());
    }
    m_columns = TableColumns(cellNeeds, leading, spans, labelNeeds);
    // Labels beyond the spans keep their natural width.
    for (int i = 0; i < m_labels.size() && i < spans.size(); ++i)
        m_labels.at(i)->setFixedWidth(m_columns.labelWidth(i));

    // The rows start inside the scroll area's frame and their own layout's margin.
    scroll->ensurePolished();
    const int frame = scroll->frameWidth();
    const QLayout* rows = scroll->widget() ? scroll->widget()->layout() : nullptr;
    const QMargins margins = rows ? rows->contentsMargins() : QMargins();
    // A frame of 1, a row margin of 9 and a leading width of 20 start the first label at 30.
    m_layout->setContentsMargins(frame + margins.left() + m_columns.leadingWidth(), 0, 0, 0);
    m_layout->addStretch(1);
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll->verticalScrollBar());
    // Room for the vertical scroll bar is counted even while it is hidden, so that its appearance
    // takes no width from the columns.
    scroll->setMinimumWidth(2 * frame + margins.left() + margins.right() + m_columns.total() + bar);
    return m_columns;
}
