/*
 * Shows the access flags of one user record as check boxes. The record is only read, during
 * construction; afterwards the boxes hold the state, and callers fetch it through the accessors.
 * Two boxes stay hidden and are driven by the edit-views box through setIsEnabled().
 */
#include "useraccess.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

CUserAccess::CUserAccess(const __tagZkUserInfo* user, QWidget* parent)
    : QWidget(parent)
{
    auto box = [](const QString& text, unsigned char flag, QWidget* owner) {
        auto* check = new QCheckBox(text, owner);
        check->setChecked(flag != 0);
        return check;
    };
    auto* client = new QGroupBox(tr("Client access settings"), this);
    m_live = box(tr("Live"), user->liveAccess, client);
    m_playback = box(tr("Playback"), user->playbackAccess, client);
    m_editViews = box(tr("Edit views"), user->editViews, client);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(20, 20, 20, 20);
    clientLayout->addWidget(m_live);
    clientLayout->addWidget(m_playback);
    clientLayout->addWidget(m_editViews);

    auto* management = new QGroupBox(tr("Management Application access"), this);
    m_administrator = box(tr("Administrator Access"), user->administratorAccess, management);
    // Shown for information only; the user cannot change it here.
    m_administrator->setEnabled(false);
    auto* managementLayout = new QVBoxLayout(management);
    managementLayout->setContentsMargins(20, 20, 20, 20);
    managementLayout->addWidget(m_administrator);

    m_editSharedViews = box(tr("Edit shared views"), user->editSharedViews, this);
    m_editSharedViews->hide();
    m_editPrivateViews = box(tr("Edit private views"), user->editPrivateViews, this);
    m_editPrivateViews->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client);
    layout->addWidget(management);
    layout->addStretch(10);

    // Connected after the boxes took their stored flags: a record with edit views 1 and shared
    // views 0 keeps that 0 until edit views is first toggled.
    connect(m_editViews, &QCheckBox::stateChanged, this, &CUserAccess::setIsEnabled);
}

void CUserAccess::setIsEnabled(int state)
{
    // Both hidden boxes take the new state, so ticking edit views grants both and unticking
    // withdraws both, whatever they held before.
    const bool on = state == Qt::Checked;
    for (QCheckBox* check : { m_editSharedViews, m_editPrivateViews }) {
        check->setEnabled(on);
        check->setChecked(on);
    }
}
