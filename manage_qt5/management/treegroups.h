// The navigation tree's items as the database gives them: the root, and the
// hardware, storage and users groups built from the stored records. The main
// window decides which group shows and which page an item brings forward.
#ifndef TREEGROUPS_H
#define TREEGROUPS_H

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QVector>

struct __tagZkChannelParam;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

class TreeGroups
{
    // The tree's texts have always been the main window's to translate.
    Q_DECLARE_TR_FUNCTIONS(Management)

public:
    // A group that cannot be read says so on statusBar too.
    TreeGroups(QTreeWidget* tree, QStatusBar* statusBar);

    void createRoot();
    void buildHardware();
    void buildStorage();
    void buildUsers();
    // A group holding the current item makes the root current first, so the
    // page being left is asked to save while its item still exists.
    void removeHardware();
    void removeStorage();
    void removeUsers();
    void removeAll();

    // Null while not built.
    QTreeWidgetItem* root() const { return m_root; }
    QTreeWidgetItem* hardware() const { return m_hardware; }
    QTreeWidgetItem* storage() const { return m_storage; }
    QTreeWidgetItem* users() const { return m_users; }

private:
    void removeGroup(QTreeWidgetItem*& group);
    QTreeWidgetItem* addGroupItem(int type, const QString& text);
    void addCameraItems(const QVector<__tagZkChannelParam>& channels, QTreeWidgetItem* parent, int type);
    // A group whose records could not be read says so instead of looking empty.
    void markUnreadable(QTreeWidgetItem* group);
    void setUpItem(QTreeWidgetItem* item, int type, const QString& text, int iconDetail = 0);
    QIcon treeIcon(int type, int detail);

    QTreeWidget* m_tree;
    QStatusBar* m_statusBar;
    QTreeWidgetItem* m_root = nullptr;
    QTreeWidgetItem* m_hardware = nullptr;
    QTreeWidgetItem* m_storage = nullptr;
    QTreeWidgetItem* m_users = nullptr;
    // One decoded picture per icon file, shared by every item showing it.
    QHash<QString, QIcon> m_icons;
};

#endif
