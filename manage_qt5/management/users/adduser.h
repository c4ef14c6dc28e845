// The add-users wizard: an introduction page and the page that adds, edits
// and deletes users. dataChange() follows once, when the wizard closes.
#ifndef ADDUSER_H
#define ADDUSER_H

#include <QDialog>

class CUserEdit;
class QPushButton;
class QStackedWidget;

class CAddUser : public QDialog
{
    Q_OBJECT

public:
    explicit CAddUser(QWidget* parent = nullptr);

    QStackedWidget* pages() const { return m_stack; }
    CUserEdit* userPage() const { return m_userEdit; }

signals:
    void dataChange();

public slots:
    void onBtnClick();
    // Every way out (Finish, Cancel, Esc, the window's close button) ends
    // here: the users added meanwhile are announced once.
    void done(int result) override;

private:
    bool m_announced = false;
    QStackedWidget* m_stack;
    CUserEdit* m_userEdit;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_cancel;
};

#endif
