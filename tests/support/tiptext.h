#ifndef TIPTEXT_H
#define TIPTEXT_H

#include <QString>

// What a tool tip of this text reads on screen: a tip label takes text that
// looks like markup as markup, so "<b>Yard</b>" reads "Yard".
QString tipAsShown(const QString& tip);

// What the tool tip on screen now reads, by its label's own text format;
// empty when none shows.
QString shownToolTip();

#endif
