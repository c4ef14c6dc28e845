// The services page: the recording service's state, shown once a second,
// and the commands to register, start, stop and restart it.
#ifndef SERVICES_H
#define SERVICES_H

#include <QWidget>

class CServicesTable;
class QLabel;
class QTableWidget;

class CServices : public QWidget
{
    Q_OBJECT

public:
    explicit CServices(QWidget* parent = nullptr);

private:
    void createWidgets();
    void layOut();

    QLabel* m_header = nullptr;
    QTableWidget* m_table = nullptr;
    CServicesTable* m_row = nullptr;
};

#endif
