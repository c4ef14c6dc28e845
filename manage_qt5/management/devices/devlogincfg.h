// The dialog "Default User Names and Passwords": edits the pairs tried on
// every device a scan finds; written to the settings file only on "OK".
#ifndef DEVLOGINCFG_H
#define DEVLOGINCFG_H

#include <QDialog>

class QLoginConfigDelegate;
class QLoginConfigModel;
class QPushButton;
class QTableView;

class CDevLoginCfg : public QDialog
{
    Q_OBJECT

public:
    explicit CDevLoginCfg(QWidget* parent = nullptr);

public slots:
    void OnClicked();

private:
    void buildWidgets();
    void fitTable();
    void loadDefaultUsers();

    QTableView* m_table = nullptr;
    QLoginConfigModel* m_model = nullptr;
    QLoginConfigDelegate* m_delegate = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

#endif
