/*
 * Builds a page of one label at the top; the layout and label have the widget as parent, which
 * deletes them.
 */
#include "serverinfo.h"

#include <QLabel>
#include <QVBoxLayout>

CServerInfo::CServerInfo(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Server Access"), this), 0, Qt::AlignTop);
}

void CServerInfo::loadInfo()
{
}

void CServerInfo::saveInfo()
{
}

void CServerInfo::saveConfig(bool)
{
}
