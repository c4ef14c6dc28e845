/*
 * Builds a page that holds one text label, which the layout's alignment keeps at the top edge.
 */
#include "cameraset.h"

#include <QLabel>
#include <QVBoxLayout>

CCameraSet::CCameraSet(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Camera Settings"), this), 0, Qt::AlignTop);
}

void CCameraSet::loadInfo(const QString&)
{
}

void CCameraSet::saveInfo()
{
}

void CCameraSet::stopPlay()
{
}

void CCameraSet::saveConfig(bool)
{
}
