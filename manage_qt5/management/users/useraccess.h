// The "General Access Properties" page of the user properties dialog: the
// client access flags of one user record.
#ifndef USERACCESS_H
#define USERACCESS_H

#include "zkrecords.h"

#include <QWidget>

class QCheckBox;

class CUserAccess : public QWidget
{
    Q_OBJECT

public:
    CUserAccess(const __tagZkUserInfo* user, QWidget* parent = nullptr);

    QCheckBox* liveBox() const { return m_live; }
    QCheckBox* playbackBox() const { return m_playback; }
    QCheckBox* editViewsBox() const { return m_editViews; }
    QCheckBox* administratorBox() const { return m_administrator; }
    // Kept without being shown; they follow "Edit views" once it is toggled.
    QCheckBox* editSharedViewsBox() const { return m_editSharedViews; }
    QCheckBox* editPrivateViewsBox() const { return m_editPrivateViews; }

public slots:
    void setIsEnabled(int state);

private:
    QCheckBox* m_live;
    QCheckBox* m_playback;
    QCheckBox* m_editViews;
    QCheckBox* m_administrator;
    QCheckBox* m_editSharedViews;
    QCheckBox* m_editPrivateViews;
};

#endif
