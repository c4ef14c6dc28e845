#ifndef TOOLBARPARTS_H
#define TOOLBARPARTS_H

#include <QString>

class QBoxLayout;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Building blocks the four bars share.
namespace ToolBarParts {

// A push button drawn by the style sheet from its object name.
QPushButton* iconButton(const QString& objectName, const QString& text, QWidget* parent);
// A group: its title on top, the controls below.
QVBoxLayout* group(const QString& title, QWidget* parent);
// The line between two groups.
QFrame* separator(QWidget* parent, int width = 21);
// The empty lead-in at the bar's left.
QFrame* leadIn(QWidget* parent);

} // namespace ToolBarParts

#endif
