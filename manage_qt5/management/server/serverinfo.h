// The server access page: the recording server's access records, edited in
// place one row per server; saving writes them and restarts the recording
// service so that it takes them.
#ifndef SERVERINFO_H
#define SERVERINFO_H

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class CSaveTip;
class CServerModel;
class QLabel;
class QTableWidget;
class RestartPause;

class CServerInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CServerInfo(QWidget* parent = nullptr);
    ~CServerInfo() override;

    void loadInfo();
    // False when a save was refused and its edits stay on the page, unsaved.
    bool saveInfo();

    // How the restart waits while the service is down; the page owns it.
    void setRestartPause(std::unique_ptr<RestartPause> pause);

public slots:
    void isChange();
    void saveConfig(bool save);

private:
    enum SaveOutcome { Saved, Unchanged, Unreachable, Refused };

    void createWidgets();
    // What the user changed, laid over the records as stored now, written in
    // one transaction; gone gets the names of edited servers no longer stored.
    SaveOutcome writeChanges(QStringList* gone);
    void layOut();
    // Stops the recording service, waits with a tip and starts it again.
    void restartService();

    QList<CServerModel*> m_rows;
    std::unique_ptr<RestartPause> m_pause;
    bool m_dirty = false;
    bool m_pending = false;
    // The restart's wait runs the event loop; a save from there would stop
    // the service in the middle of its own restart.
    bool m_saving = false;
    CSaveTip* m_saveTip = nullptr;
    QLabel* m_header = nullptr;
    // Says why there is nothing to edit when the records could not be read.
    QLabel* m_readFailure = nullptr;
    QTableWidget* m_table = nullptr;
};

#endif
