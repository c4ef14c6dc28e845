/*
 * Keeps the process in a temporary folder while the object lives; the old directory returns before
 * m_dir removes that folder.
 */
#include "testworkdir.h"

#include <QDir>

TestWorkDir::TestWorkDir()
    : m_previous(QDir::currentPath())
{
    if (m_dir.isValid())
        QDir::setCurrent(m_dir.path());
}

TestWorkDir::~TestWorkDir()
{
    QDir::setCurrent(m_previous);
}

bool TestWorkDir::isValid() const
{
    // The current path comes without symbolic links, so the folder's path is resolved before
    // comparing.
    return m_dir.isValid() && QDir::currentPath() == QDir(m_dir.path()).canonicalPath();
}

QString TestWorkDir::path() const
{
    return m_dir.path();
}

QString TestWorkDir::filePath(const QString& name) const
{
    return m_dir.filePath(name);
}
