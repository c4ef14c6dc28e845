// Table columns that show their words: each column at least as wide as its
// header text and the widgets placed in its cells need, in the table's own
// fonts and style, whatever the language.
#ifndef COLUMNFIT_H
#define COLUMNFIT_H

class QComboBox;
class QSize;
class QTableView;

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
// The width that shows every column without a horizontal scroll bar, with
// room for the vertical one.
int fullWidth(const QTableView* table);
// widen(), then keeps the table at least fullWidth() wide.
void showAll(QTableView* table);

} // namespace ColumnFit

#endif
