/*
 * Builds a page with a single translated label held at the top of its layout.
 */
#include "userinfo.h"

#include <QLabel>
#include <QVBoxLayout>

CUserInfo::CUserInfo(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Users"), this), 0, Qt::AlignTop);
}

void CUserInfo::loadInfo(const QString&)
{
}

void CUserInfo::saveInfo(bool)
{
}

void CUserInfo::saveConfig(bool)
{
}
