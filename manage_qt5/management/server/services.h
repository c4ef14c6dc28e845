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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createWidgets();
    void layOut();
    // Each column at least as wide as its header and the widest text of
    // its cells, in the style and language shown.
    void fitColumns();

    QLabel* m_header = nullptr;
    QTableWidget* m_table = nullptr;
    CServicesTable* m_row = nullptr;
};

#endif
