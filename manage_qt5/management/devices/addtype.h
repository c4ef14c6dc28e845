// First page of the add-hardware wizard: scan the network or type the devices.
#ifndef ADDTYPE_H
#define ADDTYPE_H

#include <QWidget>

class QLabel;

class CAddType : public QWidget
{
    Q_OBJECT

public:
    enum { ScanType = 1000, ManualType = 1001 };

    explicit CAddType(QWidget* parent = nullptr);
    ~CAddType() override;

signals:
    void selectType(int type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_lbAuto;
    QLabel* m_lbManual;
};

#endif
