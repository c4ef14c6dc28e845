// Address-range page of the scan: scan the local network and up to five
// ranges with their ports, which filter what the searches report.
#ifndef IPFILTER_H
#define IPFILTER_H

#include <QList>
#include <QWidget>

class CIPFilterModel;
class QCheckBox;
class QPushButton;
class QVBoxLayout;

class CIPFilter : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxRows = 5;

    explicit CIPFilter(QWidget* parent = nullptr);
    QList<CIPFilterModel*> rows() const { return m_rows; }
    QCheckBox* localBox() const { return m_localBox; }

signals:
    void stateChange(bool nextEnabled, bool last);

public slots:
    void addIPRange();
    void delIPRange(int state);
    void btnState(int);

private:
    QList<CIPFilterModel*> m_rows;
    QCheckBox* m_localBox;
    QPushButton* m_addButton;
    QVBoxLayout* m_layout;
};

#endif
