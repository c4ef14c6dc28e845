// The properties dialog of one user, named by the user's GUID: the password
// and the client access flags. dataChange() follows every saved change.
#ifndef USERSET_H
#define USERSET_H

#include "zkrecords.h"

#include <QDialog>
#include <QString>

class CUserAccess;
class CUserBasicInfo;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CUserSet : public QDialog
{
    Q_OBJECT

public:
    explicit CUserSet(const QString& userGuid, QWidget* parent = nullptr);
    ~CUserSet() override;

    // False when the user could not be read (no database), as opposed to
    // a user that does not exist, for whom the form is empty.
    bool userRead() const { return m_read; }
    // Says, over the opener, why the user could not be read instead of
    // showing an empty form; otherwise runs the dialog.
    int exec() override;

    QTreeWidget* navigation() const { return m_tree; }
    QStackedWidget* pages() const { return m_stack; }
    CUserBasicInfo* basicPage() const { return m_basic; }
    CUserAccess* accessPage() const { return m_access; }

signals:
    void dataChange();

public slots:
    void setInfo();
    void showSelItem(QTreeWidgetItem* current, QTreeWidgetItem* previous);

private:
    void readUser(const QString& userGuid);
    enum SaveOutcome { Saved, Unreachable, Refused, UserGone };
    // Lays the edits over the user as stored now and writes him; *stored
    // is then the user as the database holds him.
    SaveOutcome writeUser(const __tagZkUserInfo& edited, __tagZkUserInfo* stored);

    // The user as read: a save writes only what the form changed from it.
    __tagZkUserInfo m_user;
    QString m_userName;
    bool m_read = false;
    QTreeWidget* m_tree;
    QStackedWidget* m_stack;
    CUserBasicInfo* m_basic;
    CUserAccess* m_access;
};

#endif
