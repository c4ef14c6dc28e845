// The properties dialog of one user, named by the user's GUID; dataChange()
// follows every change.
#ifndef USERSET_H
#define USERSET_H

#include <QDialog>
#include <QString>

class CUserSet : public QDialog
{
    Q_OBJECT

public:
    explicit CUserSet(const QString& userGuid, QWidget* parent = nullptr);

signals:
    void dataChange();
};

#endif
