// The services page's one row: the recording service "Orvel_Server", polled
// once a second, with buttons to register, start, stop and restart it. The
// same poll watches for the marker the service leaves when its port is taken.
// Never shown itself: its label and buttons are cells of the page's table.
#ifndef SERVICESTABLE_H
#define SERVICESTABLE_H

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

class CServicesTable : public QWidget
{
    Q_OBJECT

public:
    explicit CServicesTable(QTableWidget* table);
    // programDir: where "Orvel Watch" is looked for.
    CServicesTable(QTableWidget* table, const QString& programDir);
    ~CServicesTable() override;

    // The marker file in the state folder; empty when there is no state folder.
    static QString markerPath();

    // The width the cell of that column (1 to 3) needs for the widest text
    // it can show, in the language shown.
    int widestCell(int column);

public slots:
    void getServiceStatus();
    void btnClicked();

private:
    void createRow(QTableWidget* table);
    void checkMarker();
    void registerService();
    // With a detail, a failure: the reason under the message.
    void tell(const QString& text, const QString& detail = QString());

    QString m_programDir;
    QTimer* m_timer = nullptr;
    bool m_polled = false;
    int m_status = 0;
    // A message box of the poll runs the event loop, and the timer with it.
    bool m_polling = false;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_startStop = nullptr;
    QPushButton* m_restart = nullptr;
};

#endif
