/*
 * Builds a page that holds just its title at the top.
 */
#include "logs.h"

#include <QLabel>
#include <QVBoxLayout>

CLogs::CLogs(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Logs"), this), 0, Qt::AlignTop);
}
