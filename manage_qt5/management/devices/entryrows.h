// What the two entry tables of the manual road do alike with their rows:
// every row but the empty last one can be removed, and the focus of a row
// that goes moves up a row, never on to a row not yet used.
#ifndef ENTRYROWS_H
#define ENTRYROWS_H

#include <QApplication>
#include <QLayout>
#include <QList>
#include <QWidget>

namespace EntryRows {

// Remove shows on every row but the last, the empty one waiting for a new device.
template <typename Row>
void markRemovable(const QList<Row*>& rows)
{
    for (int i = 0; i < rows.size(); ++i)
        rows.at(i)->setRemovable(i < rows.size() - 1);
}

// Takes the row out of the table and deletes it once its own click is over;
// false when it is not a row of the table or is the last one. firstField is
// the row's field that adds a row when it first takes the focus.
template <typename Row, typename Field>
bool remove(QList<Row*>& rows, Row* row, QLayout* layout, Field* (Row::*firstField)() const)
{
    if (!row || !rows.contains(row) || row == rows.last())
        return false;
    if (row->isAncestorOf(QApplication::focusWidget())) {
        const int i = rows.indexOf(row);
        if (i > 0)
            (rows.at(i - 1)->*firstField)()->setFocus(Qt::OtherFocusReason);
        else
            QApplication::focusWidget()->clearFocus();
    }
    rows.removeOne(row);
    layout->removeWidget(row);
    row->hide();
    row->deleteLater();
    markRemovable(rows);
    return true;
}

} // namespace EntryRows

#endif
