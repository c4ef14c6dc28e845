#ifndef STYLESHEETPICTURE_H
#define STYLESHEETPICTURE_H

#include <QRect>

class QWidget;

// Where a style sheet paints a picture behind a widget: the area, in the
// widget's own coordinates, that a "background-image" or "border-image" rule
// matching it covers, or an empty rect when no rule gives it one. Reads the
// application's style sheet and those of the widget and its ancestors, with
// simple selectors (Type, .Type, #name, [property="value"], descendants);
// rules for states such as :hover are left out, the window is checked at rest.
class StyleSheetPicture
{
public:
    static QRect area(const QWidget* widget);
};

#endif
