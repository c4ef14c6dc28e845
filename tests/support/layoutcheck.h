#ifndef LAYOUTCHECK_H
#define LAYOUTCHECK_H

#include "languageguard.h"

#include <QList>
#include <QString>

class QWidget;

// One fault: which widget (its object path from the window, class#objectName/…,
// and the text it shows) and what is wrong with it.
struct LayoutFinding
{
    QString widget;
    QString problem;
};

// Reads a laid-out window's geometry, fonts and texts (never its pixels) and
// finds what a user would see cut, covered or out of place: a text larger than
// its room, a table, tree or list cell shortened with no tool tip holding its
// whole text, siblings that overlap, a widget outside its parent, text drawn
// on a style sheet's picture, table columns that do not show at the opened
// size, a window that opens larger than a common screen (1280 x 1024) or
// does not lie wholly on the screen it is shown on, a
// text field that hides the start of its text without holding it as tool
// tip, labels of one row whose texts touch, and text a widget paints itself
// (it lists it through an invokable "QVariantList paintedTexts()": maps of
// "text", "rect", "font" and "flags" as given to QPainter::drawText).
// A widget meant to lie over others says so with the dynamic property
// "layoutOverlay" = true. Hidden and zero-size widgets are skipped.
class LayoutCheck
{
public:
    // Checks every visible descendant of a shown, laid-out top-level widget.
    static QList<LayoutFinding> check(const QWidget* top);
    // One line per finding: "<window> [<language>]: <widget>: <problem>".
    static QString report(const QString& window, const QString& language, const QList<LayoutFinding>& findings);
};

#endif
