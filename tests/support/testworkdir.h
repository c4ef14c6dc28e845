#ifndef TESTWORKDIR_H
#define TESTWORKDIR_H

#include <QString>
#include <QTemporaryDir>

// Runs the rest of a test in a fresh temporary working directory, because
// the programs read and write files relative to it; restores the old one.
class TestWorkDir
{
public:
    TestWorkDir();
    ~TestWorkDir();

    bool isValid() const;
    QString path() const;
    QString filePath(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

#endif
