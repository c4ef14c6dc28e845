/*
 * Builds the page: one translated label at the top of a vertical layout.
 */
#include "services.h"

#include <QLabel>
#include <QVBoxLayout>

CServices::CServices(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Services"), this), 0, Qt::AlignTop);
}
