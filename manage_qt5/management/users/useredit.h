// The add-users page: a form that adds one user at a time, and the users the
// logged-in user may see, each with "Editor" and "Delete".
#ifndef USEREDIT_H
#define USEREDIT_H

#include "useraddition.h"

#include <QWidget>

class QLineEdit;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

class CUserEdit : public QWidget
{
    Q_OBJECT

public:
    // Column 0 of each table row carries the user's GUID and type.
    static constexpr int GuidRole = Qt::UserRole + 1;
    static constexpr int TypeRole = Qt::UserRole + 2;

    explicit CUserEdit(QWidget* parent = nullptr);

    void loadUserList();

    QTableWidget* userTable() const { return m_table; }
    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* passwordEdit() const { return m_password; }
    QLineEdit* confirmEdit() const { return m_confirm; }
    QRadioButton* administratorButton() const { return m_administrator; }
    QRadioButton* basicButton() const { return m_basic; }

public slots:
    void addBasicUser();
    void itemEdit(QTableWidgetItem* item);

private:
    void deleteRow(int row);
    // The table is never narrower than its columns need, so the dialog
    // opens wide enough for every column beside the form in any language.
    void keepColumnsWhole();
    void clearEdits();
    // An add that failed: why, with the details.
    void tellFailure(UserAddition::Outcome outcome);

    QLineEdit* m_name;
    QLineEdit* m_password;
    QLineEdit* m_confirm;
    QRadioButton* m_administrator;
    QRadioButton* m_basic;
    QTableWidget* m_table;
};

#endif
