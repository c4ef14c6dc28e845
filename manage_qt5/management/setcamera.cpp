/*
 * Sets the translated window title and shows the same text in the dialog's single label.
 */
#include "setcamera.h"

#include <QLabel>
#include <QVBoxLayout>

CSetCamera::CSetCamera(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Configure Video and Recording"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(windowTitle(), this));
}
