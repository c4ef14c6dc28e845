/*
 * Shows a page with one translated label, which the layout's alignment keeps at the top.
 */
#include "deviceinfo.h"

#include <QLabel>
#include <QVBoxLayout>

CDeviceInfo::CDeviceInfo(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Hardware Devices"), this), 0, Qt::AlignTop);
}

void CDeviceInfo::initInfo(const QString&)
{
}

void CDeviceInfo::setHardware(QTableWidgetItem*)
{
}
