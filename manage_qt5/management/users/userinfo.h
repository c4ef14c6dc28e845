// The users page: the access summary of every user the logged-in user may
// see, or of one user with the matrix of that user's rights on every camera.
// Edits stay on the page until saved through the unsaved-changes bar or when
// the main window leaves the page; a save the database did not take leaves
// them there, unsaved, with the bar.
#ifndef USERINFO_H
#define USERINFO_H

#include <QString>
#include <QWidget>

class CSaveTip;
class QCheckBoxDelegate;
class QLabel;
class QTableView;
class QUserAccessModel;

class CUserInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CUserInfo(QWidget* parent = nullptr);

    // Empty: every user's summary; else that user's summary and rights.
    void loadInfo(const QString& userName);
    // skipRights: the all-users view, which holds no rights to write.
    // False when a save failed and its edits stay on the page, unsaved.
    bool saveInfo(bool skipRights);

    bool isDirty() const { return m_dirty; }
    QString shownUser() const { return m_shownName; }

public slots:
    void dataChanged();
    void selectAll(bool checked);
    void saveConfig(bool save);

private:
    void buildTables();
    void layOut();
    void connectModels();
    static QString heading(const QString& words);
    // A read that failed: the page says so and holds no row to edit.
    void showUnreadable();
    enum SaveOutcome { Saved, Unreachable, Refused, UserGone };
    // Writes the edits in one transaction: all of them kept, or none.
    SaveOutcome writeChanges(bool skipRights);

    bool m_dirty = false;
    bool m_pending = false;
    QString m_shownName;
    QString m_shownGuid;
    CSaveTip* m_saveTip;
    QLabel* m_userLabel;
    QLabel* m_cameraLabel;
    QTableView* m_userTable;
    QTableView* m_cameraTable;
    QUserAccessModel* m_userModel;
    QUserAccessModel* m_cameraModel;
    QCheckBoxDelegate* m_userDelegate;
};

#endif
