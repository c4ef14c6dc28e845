/*
 * Turns the main window's navigation tree into comparable text and drives it with synthetic mouse
 * and context menu events. The functions keep no state of their own; they find widgets through the
 * window's object tree on each call. lines() walks the items depth-first and names each icon by
 * comparing its pixels with picture files beside the executable. open() shows a group by its task
 * button, looks the item up by path and clicks it. rightClick() reads the menu from a timer,
 * because an open menu may hold up the call that opened it.
 */
#include "treeprobe.h"

#include "management.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Which of the shipped pictures an icon shows, by its pixels.
QString iconFile(const QIcon& icon, const QString& folder, const QStringList& files)
{
    // No icon gives an empty string and an icon matching none of the files gives "?", so a test
    // can tell a missing picture from a wrong one.
    if (icon.isNull())
        return QString();
    const QImage shown = icon.pixmap(16, 16).toImage();
    // The first match wins, so of two files with identical pixels the earlier one in the list is
    // named.
    for (const QString& file : files) {
        const QIcon candidate(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Management/") + folder + file);
        if (!candidate.isNull() && candidate.pixmap(16, 16).toImage() == shown)
            return file;
    }
    return QStringLiteral("?");
}

QString treeIconFile(const QIcon& icon)
{
    static const QStringList files { "1.png", "4.png", "5.png", "7.png", "5-1.png", "26.png", "27.png", "25.png", "25-1.png" };
    return iconFile(icon, QStringLiteral("tree/"), files);
}

QString menuIconFile(const QIcon& icon)
{
    // The pictures lie in two folders, so the folder is part of each name and iconFile() gets an
    // empty one.
    static const QStringList files { "PopMenu/Device.png", "PopMenu/Disable.png", "tree/25.png" };
    return iconFile(icon, QString(), files);
}

// Writes the item, then its children one level deeper, folded or not; at depth 2 the line starts
// with four blanks. All seven parts go into a single arg() call, so a "%1" inside an item's text
// is not replaced by a later part.
void addLines(const QTreeWidgetItem* item, int depth, const QHash<QString, QString>& byGuid, QStringList* out)
{
    // GUIDs that differ from run to run can be compared this way: a value found in byGuid is
    // written as its key in braces, any other as it is.
    auto named = [&](const QVariant& value) {
        const QString text = value.toString();
        return byGuid.contains(text) ? QStringLiteral("{%1}").arg(byGuid.value(text)) : text;
    };
    *out << QStringLiteral("%1%2 | %3 | %4 | %5 | %6%7")
                .arg(QString(depth * 2, QLatin1Char(' ')), item->text(0),
                     item->data(0, Qt::UserRole).toString(), named(item->data(0, Qt::UserRole + 1)),
                     named(item->data(0, Qt::UserRole + 2)), treeIconFile(item->icon(0)),
                     item->isExpanded() ? QStringLiteral(" [open]") : QString());
    for (int i = 0; i < item->childCount(); ++i)
        addLines(item->child(i), depth + 1, byGuid, out);
}

} // namespace

QTreeWidget* TreeProbe::tree(const Management& window)
{
    return window.findChild<QTreeWidget*>(QStringLiteral("navigationTree"));
}

QString TreeProbe::pageInFront(const Management& window)
{
    // The window must contain a stacked widget; one without pages gives an empty string.
    QWidget* page = window.findChild<QStackedWidget*>()->currentWidget();
    return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
}

void TreeProbe::clickTaskButton(const Management& window, const QString& objectName)
{
    auto* button = window.findChild<QPushButton*>(objectName);
    // On failure this marks the test failed and returns from this function only; the caller
    // carries on.
    QVERIFY2(button, qPrintable(objectName));
    QTest::mouseClick(button, Qt::LeftButton);
    // A tree shown again gets its width from the splitter's next layout.
    QCoreApplication::processEvents();
}

QStringList TreeProbe::lines(const QTreeWidget* tree, const QHash<QString, QString>& names)
{
    QHash<QString, QString> byGuid;
    // names maps a key to its GUID, while addLines() has the GUID and needs the key, so the map is
    // turned round. If two keys share a GUID, the one visited last is used, and QHash has no fixed
    // order.
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        byGuid.insert(it.value(), it.key());
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        addLines(tree->topLevelItem(i), 0, byGuid, &out);
    return out;
}

QTreeWidgetItem* TreeProbe::item(const QTreeWidget* tree, const QString& path)
{
    // Paths start below a single root, so an empty tree or one with several top-level items has no
    // answer.
    if (tree->topLevelItemCount() != 1)
        return nullptr;
    QTreeWidgetItem* found = tree->topLevelItem(0);
    if (path.isEmpty())
        return found;
    // "Group/Child" first looks for "Group" among the root's children, then for "Child" among that
    // item's. Among siblings with equal texts the first is taken, and a text containing "/" cannot
    // be reached.
    for (const QString& step : path.split(QLatin1Char('/'))) {
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; found && i < found->childCount() && !next; ++i) {
            if (found->child(i)->text(0) == step)
                next = found->child(i);
        }
        found = next;
        if (!found)
            return nullptr;
    }
    return found;
}

QString TreeProbe::path(const QTreeWidgetItem* item)
{
    QStringList steps;
    // Stops before the root, so the root gives an empty path, the same one item() takes for it.
    // Null gives an empty path too.
    for (; item && item->parent(); item = item->parent())
        steps.prepend(item->text(0));
    return steps.join(QLatin1Char('/'));
}

QPoint TreeProbe::centreOf(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // Scrolling unfolds the parents and brings the item into view; without it a hidden item has no
    // valid rectangle. The point is in viewport coordinates, which is why click() aims at the
    // viewport.
    tree->scrollToItem(item);
    return tree->visualItemRect(item).center();
}

void TreeProbe::click(QTreeWidget* tree, QTreeWidgetItem* item)
{
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(tree, item));
}

QStringList TreeProbe::rightClick(QTreeWidget* tree, const QPoint& atViewport, const QString& choose, bool withPress)
{
    QStringList entries;
    bool opened = false;
    QTimer poll;
    poll.setInterval(10);
    // Connected before the event is sent: a menu run with exec() does not return until it closes,
    // and this timer still fires in its event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Ticks before the menu appears do nothing, and opened keeps a later tick from listing the
        // entries twice.
        if (!menu || opened)
            return;
        opened = true;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                entries << QStringLiteral("-");
                continue;
            }
            const QString icon = menuIconFile(action->icon());
            entries << (icon.isEmpty() ? action->text() : QStringLiteral("%1 [%2]").arg(action->text(), icon));
            if (action->text() == choose)
                chosen = action;
        }
        // Both branches are there to end the menu; one left open could keep sendEvent() below from
        // returning.
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
    poll.start();

    // A right button press, then the context menu the platform sends with it.
    QWidget* viewport = tree->viewport();
    if (withPress)
        QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, atViewport);
    // The reason tells the receiver whether mouse or keyboard asked for the menu, so it has to
    // agree with withPress.
    QContextMenuEvent event(withPress ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard, atViewport,
                            viewport->mapToGlobal(atViewport));
    QApplication::sendEvent(viewport, &event);
    if (withPress)
        QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, atViewport);
    poll.stop();
    return opened ? entries : QStringList { QStringLiteral("no menu") };
}

bool TreeProbe::open(const Management& window, const QString& taskButton, const QString& path)
{
    clickTaskButton(window, taskButton);
    QTreeWidget* view = tree(window);
    // The lookup comes after the task button, which brings up the group. A window without the tree
    // and a path not in it both give false, and nothing is clicked.
    QTreeWidgetItem* chosen = view ? item(view, path) : nullptr;
    if (!chosen)
        return false;
    click(view, chosen);
    return true;
}
