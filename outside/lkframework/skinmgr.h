#ifndef SKINMGR_H
#define SKINMGR_H

#include "lkframework_global.h"

#include <QPixmap>
#include <QString>

// The client's images by category and file name, read from the skin root
// (":/Resources/images" unless set). A missing image gives a null pixmap.
class LKLOGIC_EXPORT SkinMgr
{
public:
    QPixmap getPixmap(const QString& category, const QString& fileName, const QSize& size, int row, int column);

    void setRoot(const QString& root) { m_root = root; }
    QString root() const { return m_root; }
    // The files asked for that were not there, so a host can report them.
    QStringList missing() const { return m_missing; }

private:
    QString m_root = ":/Resources/images";
    QStringList m_missing;
};

LKLOGIC_EXPORT SkinMgr* lkSkinMgr();

#endif
