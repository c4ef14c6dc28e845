/*
 * Forwards window commands to QWidget and keeps no state of its own.
 */
#include "mainwindowbase.h"

MainWindowBase::MainWindowBase(QWidget* parent)
    : QFrame(parent)
{
}

void MainWindowBase::showMax()
{
    QWidget::showFullScreen();
}

void MainWindowBase::showMin()
{
    QWidget::showMinimized();
}

void MainWindowBase::showNormal()
{
    // Without the qualifier this would call itself endlessly.
    QWidget::showNormal();
}

void MainWindowBase::dragMove(const QPoint& point)
{
    QWidget::move(point);
}
