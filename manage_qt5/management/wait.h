// A small frameless box with one line of text: shown while the services are
// checked, and run modally while the configuration is exported or imported.
#ifndef WAIT_H
#define WAIT_H

#include <QDialog>

class QLabel;

class CWait : public QDialog
{
    Q_OBJECT
public:
    explicit CWait(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

    // 0 export, 1 import. True once the worker runs; false when the user
    // cancelled. The caller then runs the box until the worker is done.
    bool exportOrImport(int mode);
    bool isWorking() const { return m_working; }
    // For a wait run by someone else: while working, the box stays up.
    void setWorking(bool working) { m_working = working; }
    // After the worker: whether the export or import went through.
    bool succeeded() const { return m_succeeded; }

public slots:
    void threadFinished();
    // Escape and the window's close do nothing while a worker runs.
    void reject() override;

private slots:
    void operationDone(bool succeeded, const QString& reason);

private:
    QLabel* m_label;
    int m_mode = 0;
    bool m_working = false;
    bool m_succeeded = false;
    QString m_reason;
};

#endif
