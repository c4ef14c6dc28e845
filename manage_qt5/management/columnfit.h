// Table columns that show their words: each column at least as wide as its
// header text and the widgets placed in its cells need, in the table's own
// fonts and style, whatever the language.
#ifndef COLUMNFIT_H
#define COLUMNFIT_H

class QComboBox;
class QSize;
class QTableView;
class QTreeView;

namespace ColumnFit {

// Where a combo box's text goes at the given size. A box with a style sheet
// of its own has the sheet's arrow but still draws its text where the plain
// style puts it: the text gets what both leave, less a pixel each side.
int comboTextRoom(const QComboBox* combo, const QSize& size);
// The least width that shows the box's longest item whole, in its own
// style sheet and font.
int comboWidth(QComboBox* combo);
// Widens the columns (never narrows them) to their headers and to the least
// width their cell widgets show themselves in (a combo box: its longest item).
void widen(QTableView* table);
// The least width that shows the column's cells whole as the table's
// delegate draws them, the grid line that closes the column included; cells
// under a widget of their own are the widget's (see widen()).
int cellsWidth(const QTableView* table, int column);
// The same as the view's own measure of the column's cells, for a column of
// many rows and few different cells: cells that show the same text and the
// same picture are measured once.
int shownCellsWidth(const QTableView* table, int column);
// The least width that shows a one-column tree's items whole, as its
// delegate draws them beside their indentation, inside its frame.
int treeWidth(QTreeView* tree);
// Lets a one-column tree's top-level items wrap onto at most `lines` lines:
// each item is given the height its lines take at the least width that
// holds them all so; returns that width, the tree's least.
int wrapTree(QTreeView* tree, int lines);
// The width that shows every column without a horizontal scroll bar, with
// room for the vertical one.
int fullWidth(const QTableView* table);
// widen(), then keeps the table at least fullWidth() wide.
void showAll(QTableView* table);

} // namespace ColumnFit

#endif
