/*
 * Builds a check row as two stacked lines, cells above and status below, and later fits it to the
 * table's columns. build comes first and returns the status line, which place needs once the
 * column widths are known. Cells and status keep their room while hidden, so showing or hiding
 * them shifts nothing.
 */
#include "checkrowlayout.h"

#include "cellwidth.h"
#include "tablecolumns.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace CheckRowLayout {

QWidget* buttonCell(QWidget* row, QPushButton* tryAgain, QPushButton* stop)
{
    auto* cell = new QWidget(row);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // build holds the place of the cells it is given, not of the buttons inside this one: a hidden
    // button gives up its room, so the other appears at the same left edge.
    layout->addWidget(tryAgain);
    layout->addWidget(stop);
    return cell;
}

int buttonCellNeed(const QPushButton* tryAgain, const QPushButton* stop)
{
    tryAgain->ensurePolished();
    stop->ensurePolished();
    return qMax(tryAgain->sizeHint().width(), stop->sizeHint().width());
}

QHBoxLayout* build(QWidget* row, const QList<QWidget*>& cells, QLabel* status)
{
    auto* fields = new QHBoxLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(0);
    for (QWidget* w : cells) {
        // Progress and buttons come and go; their columns stay.
        CellWidth::holdPlace(w);
        fields->addWidget(w);
    }
    // Takes the width left over, which keeps the cells packed to the left.
    fields->addStretch(10);

    status->setWordWrap(true);
    // The status line is there from the start, so that rows below do not move
    // when a test ends.
    status->ensurePolished();
    status->setMinimumHeight(status->fontMetrics().height());
    CellWidth::holdPlace(status);
    auto* statusLine = new QHBoxLayout;
    statusLine->setContentsMargins(0, 0, 0, 0);
    statusLine->setSpacing(0);
    statusLine->addWidget(status, 1);

    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(fields);
    layout->addLayout(statusLine);
    return statusLine;
}

void place(const QList<QWidget*>& cells, QHBoxLayout* statusLine, const TableColumns& columns)
{
    CellWidth::pin(cells, columns);
    statusLine->setContentsMargins(columns.width(0), 0, 0, 0);
}

void showStatus(QLabel* status, const QString& text, const QString& note)
{
    QStringList lines;
    // Empty parts are skipped, so a note alone gets no blank line above it.
    for (const QString& line : { text, note })
        if (!line.isEmpty())
            lines << line;
    const QString shown = lines.join(QLatin1Char('\n'));
    status->setText(shown);
    status->setToolTip(shown);
    status->setVisible(!shown.isEmpty());
}

} // namespace CheckRowLayout
