// One row of the server access page: a copy of one server's access record
// and the six editors it puts into the page's table. Never shown itself.
#ifndef SERVERMODEL_H
#define SERVERMODEL_H

#include "zkrecords.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QTableWidget;

class CServerModel : public QWidget
{
    Q_OBJECT

public:
    CServerModel(__tagZkServerInfo record, QTableWidget* table);

    // The row's copy as edited so far.
    const __tagZkServerInfo& record() const { return m_record; }
    // The record as it was read: what the edits are measured against.
    const __tagZkServerInfo& loaded() const { return m_loaded; }

signals:
    // A stored value really changed.
    void isChange();

public slots:
    void netCheck(int state);
    void textCheck();

private:
    void createEditors(QTableWidget* table);
    void checkName();
    void checkPort(QLineEdit* edit, int* stored);
    void checkAddress();
    void checkClients();

    const __tagZkServerInfo m_loaded;
    __tagZkServerInfo m_record;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_localPort = nullptr;
    QCheckBox* m_access = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_internetPort = nullptr;
    QLineEdit* m_clients = nullptr;
};

#endif
