/*
 * Shows a small dialog whose single label repeats the window title.
 */
#include "userset.h"

#include <QLabel>
#include <QVBoxLayout>

CUserSet::CUserSet(const QString&, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("User Properties"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(windowTitle(), this));
}
