#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "lkframework_global.h"

#include <QMainWindow>

// The client's main frame. This stand-in asks for no account: login takes
// the start argument as it is, names it in the title and lets the window
// be shown. Its menu ends the client or asks for a restart (exit code 773).
class LKMAINFRAME_EXPORT MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static const int RestartExitCode = 773;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // 1: logged in, the window is to be shown.
    int login(const QString& argument);

    int loginCalls() const { return m_loginCalls; }
    QString loginArgument() const { return m_loginArgument; }

private slots:
    void restartClient();

private:
    void buildMenu();

    int m_loginCalls = 0;
    QString m_loginArgument;
};

#endif
