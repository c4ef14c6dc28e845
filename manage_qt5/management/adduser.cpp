/*
 * Builds a dialog whose one label repeats the title set just before.
 */
#include "adduser.h"

#include <QLabel>
#include <QVBoxLayout>

CAddUser::CAddUser(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Add New Users"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(windowTitle(), this));
}
