// The management program's application object: one running copy per user,
// told apart by a named local socket.
#ifndef VACAPPLICATION_H
#define VACAPPLICATION_H

#include <QApplication>
#include <QLockFile>

#include <memory>

class QLocalServer;

class VacApplication : public QApplication
{
    Q_OBJECT
public:
    VacApplication(int& argc, char** argv);
    ~VacApplication() override;

    // 1 when another copy answers on key (after telling the user so), else 0
    // once this copy listens on key itself.
    int isRunning(const QString& key);
    // Frees the name so that a fresh copy can take it.
    void closeServer();

    // Where a local server named key lives: in the user's runtime folder.
    static QString serverPath(const QString& key);

private slots:
    void newLocalSocketConnection();

private:
    QLocalServer* m_localServer = nullptr;
    std::unique_ptr<QLockFile> m_lock;   // held while this copy owns the name
};

#endif
