// One address-range row of the scan: From, To and a port list.
#ifndef IPFILTERMODEL_H
#define IPFILTERMODEL_H

#include <QString>
#include <QWidget>

class QCheckBox;
class QLineEdit;

class CIPFilterModel : public QWidget
{
    Q_OBJECT

public:
    explicit CIPFilterModel(QWidget* parent = nullptr);

    bool isValid() const { return m_valid; }
    // The last complete texts; kept while the row is being edited.
    QString from() const { return m_from; }
    QString to() const { return m_to; }
    QString port() const { return m_port; }
    QCheckBox* removeBox() const { return m_removeBox; }

signals:
    void stateChanged(int valid);

public slots:
    void strChanged(const QString& text);

private:
    bool m_valid = false;
    QString m_from;
    QString m_to;
    QString m_port;
    QCheckBox* m_removeBox;
    QLineEdit* m_fromEdit;
    QLineEdit* m_toEdit;
    QLineEdit* m_portEdit;
};

#endif
