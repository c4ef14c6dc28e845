// What a table cell needs to show its texts whole, measured in the cell's own
// font and style, and the fixing of cells to their columns.
#ifndef CELLWIDTH_H
#define CELLWIDTH_H

#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;
class TableColumns;

namespace CellWidth {

// A label showing the widest of the texts.
int label(const QLabel* label, const QStringList& texts);
// A line edit showing the sample whole, or that many average characters.
int edit(const QLineEdit* edit, const QString& sample);
int editChars(const QLineEdit* edit, int characters);
// A password edit showing that many masked characters.
int editMasked(const QLineEdit* edit, int characters);
// A progress bar showing the widest of its texts.
int progress(const QProgressBar* bar, const QStringList& formats);
// A check box with the widest of the texts beside it.
int checkBox(const QCheckBox* box, const QStringList& texts);

// Keeps a widget's room in its layout while it is hidden, so nothing beside it moves.
void holdPlace(QWidget* widget);
// Fixes cell i to the width of column first + i.
void pin(const QList<QWidget*>& cells, const TableColumns& columns, int first = 0);

} // namespace CellWidth

#endif
