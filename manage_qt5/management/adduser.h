// The add-users wizard; dataChange() follows every added user.
#ifndef ADDUSER_H
#define ADDUSER_H

#include <QDialog>

class CAddUser : public QDialog
{
    Q_OBJECT

public:
    explicit CAddUser(QWidget* parent = nullptr);

signals:
    void dataChange();
};

#endif
