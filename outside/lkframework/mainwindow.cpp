#include "mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("Orvel Lookout"));
    resize(1024, 640);
    auto* empty = new QLabel(tr("No client elements are installed in this frame."), this);
    empty->setObjectName("emptyFrameLabel");
    empty->setAlignment(Qt::AlignCenter);
    setCentralWidget(empty);
    buildMenu();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu()
{
    QMenu* client = menuBar()->addMenu(tr("&Client"));
    QAction* restart = client->addAction(tr("&Restart"));
    restart->setObjectName("restartAction");
    connect(restart, &QAction::triggered, this, &MainWindow::restartClient);
    QAction* quit = client->addAction(tr("E&xit"));
    quit->setObjectName("exitAction");
    connect(quit, &QAction::triggered, this, &MainWindow::close);
}

int MainWindow::login(const QString& argument)
{
    ++m_loginCalls;
    m_loginArgument = argument;
    setWindowTitle(argument.isEmpty() ? tr("Orvel Lookout") : tr("Orvel Lookout - %1").arg(argument));
    return 1;
}

void MainWindow::restartClient()
{
    QApplication::exit(RestartExitCode);
}
