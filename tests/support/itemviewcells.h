#ifndef ITEMVIEWCELLS_H
#define ITEMVIEWCELLS_H

#include <QList>
#include <QSize>
#include <QString>

class QAbstractItemView;

// A cell whose display text the view draws shortened or clipped.
struct CutCell
{
    int row;
    int column;
    QString text;
    QSize needed;   // its widest line unwrapped, and the height of its lines as drawn
    QSize room;     // what the view gives it
    bool vertical;  // its lines do not fit the height (a wrapped text, or one of several lines)
};

// Reads the cells an item view (table, tree, list) shows in its viewport and
// measures each one's display text as the view draws it: its font and
// alignment from the model, the room the style's item layout leaves beside
// check box and icon (or the delegate's size hint, for a delegate that lays
// out on its own). A cell whose tool tip holds the whole text may be shortened;
// cells covered by a widget of their own (editors, index widgets) are the
// widget's to show.
class ItemViewCells
{
public:
    static QList<CutCell> cut(const QAbstractItemView* view);
};

#endif
