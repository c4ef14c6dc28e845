/*
 * Shows a single translated heading pinned to the top of the page; layout and label belong to the
 * widget.
 */
#include "storageinfo.h"

#include <QLabel>
#include <QVBoxLayout>

CCameraStorageInfo::CCameraStorageInfo(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Storage Information"), this), 0, Qt::AlignTop);
}

void CCameraStorageInfo::loadInfo(const QString&)
{
}

void CCameraStorageInfo::saveInfo(bool)
{
}

void CCameraStorageInfo::saveConfig(bool)
{
}
