/*
 * Builds a dialog with one label that repeats its window title; the title must therefore be set
 * before the label.
 */
#include "addhardware.h"

#include <QLabel>
#include <QVBoxLayout>

CAddHardware::CAddHardware(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Add Hardware"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(windowTitle(), this));
}

void CAddHardware::setType(int)
{
}

void CAddHardware::onBtnClick()
{
}

void CAddHardware::setBtnState(bool, bool)
{
}

void CAddHardware::backClick()
{
}
