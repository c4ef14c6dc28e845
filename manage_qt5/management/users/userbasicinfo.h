// The "User Information" page of the user properties dialog: the name, the
// password twice and the user type of one user record.
#ifndef USERBASICINFO_H
#define USERBASICINFO_H

#include "zkrecords.h"

#include <QWidget>

class QLineEdit;

class CUserBasicInfo : public QWidget
{
    Q_OBJECT

public:
    CUserBasicInfo(const __tagZkUserInfo* user, QWidget* parent = nullptr);

    QLineEdit* userNameEdit() const { return m_userName; }
    QLineEdit* passwordEdit() const { return m_password; }
    QLineEdit* repeatEdit() const { return m_repeat; }
    QLineEdit* typeEdit() const { return m_type; }

    // True once the user typed into either password field: only then is the
    // password taken from the edits, which hold at most 21 characters.
    bool passwordEdited() const { return m_passwordEdited; }

private:
    QLineEdit* m_userName;
    QLineEdit* m_password;
    QLineEdit* m_repeat;
    QLineEdit* m_type;
    bool m_passwordEdited = false;
};

#endif
