// The add-hardware wizard; dataChange() follows every change to the devices.
#ifndef ADDHARDWARE_H
#define ADDHARDWARE_H

#include <QDialog>

class CAddHardware : public QDialog
{
    Q_OBJECT

public:
    explicit CAddHardware(QWidget* parent = nullptr);

signals:
    void dataChange();

public slots:
    void setType(int type);
    void onBtnClick();
    void setBtnState(bool a, bool b);
    void backClick();
};

#endif
