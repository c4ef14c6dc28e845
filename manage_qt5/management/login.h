// The login dialog. Lets super users and administrators in; on an installation
// without users it becomes the form that creates the first super user.
#ifndef LOGIN_H
#define LOGIN_H

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The logged-in user, set once by a successful login.
extern QString currentUserId;
extern QString currentUserName;
extern int currentUserType;

class CLogin : public QDialog
{
    Q_OBJECT

public:
    explicit CLogin(QWidget* parent = nullptr);

    // Remembers name in the box and in the settings file beside the program.
    void saveUserName(const QString& name);

public slots:
    void login();

private:
    void createWidgets();
    void layOut();
    void loadUserNames();
    void chooseMode();
    void tell(const QString& text);
    void addFirstUser();
    void checkUser();

    QGridLayout* m_form;
    QLabel* m_top;
    QLabel* m_firstRunNote;
    QLabel* m_nameLabel;
    QComboBox* m_userName;
    QLineEdit* m_newUserName;
    QLabel* m_passwordLabel;
    QLineEdit* m_password;
    QLabel* m_confirmLabel;
    QLineEdit* m_confirm;
    QCheckBox* m_saveName;
    QLabel* m_separator;
    QPushButton* m_login;
    QPushButton* m_cancel;
    bool m_firstRun = false;
};

#endif
