// Looks at and drives the main window's navigation tree as a user would:
// the tree as text, items by their path, clicks and the context menu.
#ifndef TREEPROBE_H
#define TREEPROBE_H

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>

class Management;
class QTreeWidget;
class QTreeWidgetItem;

namespace TreeProbe {

QTreeWidget* tree(const Management& window);
// The class of the page in front; "QWidget" is the welcome page.
QString pageInFront(const Management& window);
void clickTaskButton(const Management& window, const QString& objectName);
// The task button's group shown, then the item at path clicked, as a user
// reaches a page; false when the item is not in the tree.
bool open(const Management& window, const QString& taskButton, const QString& path);

// One line per item, depth-first: two blanks per level, then
// "text | type | role 33 | role 34 | icon file" and " [open]" when expanded.
// Texts found in names (GUIDs) are written as "{key}".
QStringList lines(const QTreeWidget* tree, const QHash<QString, QString>& names = {});

// The item at "Group/Child/..." below the root; the root for an empty path.
QTreeWidgetItem* item(const QTreeWidget* tree, const QString& path);
QString path(const QTreeWidgetItem* item);
// Left-clicks the item, unfolding its parents first.
void click(QTreeWidget* tree, QTreeWidgetItem* item);
QPoint centreOf(QTreeWidget* tree, QTreeWidgetItem* item);

// Right-clicks at a point of the tree's viewport and returns the entries of
// the menu that opened ("text [icon]", "-" for a separator), or {"no menu"}.
// With choose set, that entry is clicked instead of closing the menu.
// Without the press, only the context menu event arrives, as from a key.
QStringList rightClick(QTreeWidget* tree, const QPoint& atViewport, const QString& choose = QString(),
                       bool withPress = true);

} // namespace TreeProbe

#endif
