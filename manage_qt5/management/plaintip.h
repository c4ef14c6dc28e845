// Tool tips that carry names read from the database or from devices.
#ifndef PLAINTIP_H
#define PLAINTIP_H

#include <QString>

// The text as a tool tip shows it letter for letter: a tip guesses markup,
// so "<b>Yard</b>" would show bold and "<Gate>" not at all. Empty stays empty,
// which shows no tip.
QString plainTip(const QString& text);

#endif
