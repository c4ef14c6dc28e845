/*
 * Loads an image by its path and returns it whole, scaled, or cut down to one grid cell; paths
 * that fail to load are collected in m_missing.
 */
#include "skinmgr.h"

#include <QStringList>

// With a size of 16 by 16, row 1 and column 2 the piece starts at x 32, y 16.
QPixmap SkinMgr::getPixmap(const QString& category, const QString& fileName, const QSize& size, int row,
                           int column)
{
    const QString path = m_root + "/" + category + "/" + fileName;
    QPixmap pixmap(path);
    if (pixmap.isNull()) {
        // A path asked for repeatedly is listed once.
        if (!m_missing.contains(path))
            m_missing.append(path);
        return pixmap;
    }
    // A grid image gives the piece at row, column of the size asked for.
    if (size.isValid() && !size.isEmpty() && row >= 0 && column >= 0)
        return pixmap.copy(column * size.width(), row * size.height(), size.width(), size.height());
    // A negative row or column lands here: the whole image is stretched to size.
    if (size.isValid() && !size.isEmpty())
        return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

SkinMgr* lkSkinMgr()
{
    static SkinMgr skins;
    return &skins;
}
