// The layout shared by the check rows of the manual road: on the first line
// the check box, the fields, the test's progress and its buttons; under them
// the status, which has the rest of the row's width and wraps, so that no
// message squeezes or moves a field or a button.
#ifndef CHECKROWLAYOUT_H
#define CHECKROWLAYOUT_H

#include <QList>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;
class TableColumns;

namespace CheckRowLayout {

// One cell for Try again and Stop, of which one shows at a time.
QWidget* buttonCell(QWidget* row, QPushButton* tryAgain, QPushButton* stop);
int buttonCellNeed(const QPushButton* tryAgain, const QPushButton* stop);
// Lays the row out; returns the status line.
QHBoxLayout* build(QWidget* row, const QList<QWidget*>& cells, QLabel* status);
// Fixes the cells to their columns; the status starts under the second one.
void place(const QList<QWidget*>& cells, QHBoxLayout* statusLine, const TableColumns& columns);
// The status of the test, and under it a note that outlives the tests
// (empty for none); the line hides when both are empty.
void showStatus(QLabel* status, const QString& text, const QString& note);

} // namespace CheckRowLayout

#endif
