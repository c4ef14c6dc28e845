// A small disk of the test's own, for folders a program cannot record into
// even as root: a memory file system mounted over a scratch folder, either
// read-only or filled to the last byte. The mounts live in a mount namespace
// of the test process (made before main, while it has one thread), so the
// machine never sees them and they go with the process, however it ends.
// Where mounting is not allowed (not root) the disk reports why, and the
// test skips what needs it.
#ifndef SCRATCHDISK_H
#define SCRATCHDISK_H

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

class ScratchDisk
{
public:
    enum Kind { ReadOnly, Full };

    // Call once from a static initialiser of the test, before main.
    static bool ownMounts()
    {
        return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    explicit ScratchDisk(Kind kind)
    {
        if (!m_scratch.isValid()) {
            m_error = QStringLiteral("no scratch folder");
            return;
        }
        m_root = m_scratch.filePath(QStringLiteral("disk"));
        const QByteArray root = QFile::encodeName(m_root);
        if (!QDir().mkpath(m_root) || mount("orvel-scratch", root.constData(), "tmpfs", 0, "size=64k") != 0) {
            m_error = QStringLiteral("cannot mount a scratch disk: ") + QString::fromLocal8Bit(strerror(errno));
            return;
        }
        m_mounted = true;
        // A folder that is there before the disk turns read-only or full.
        QDir().mkpath(folder());
        if (kind == ReadOnly) {
            if (mount(nullptr, root.constData(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k") != 0)
                m_error = QStringLiteral("cannot make the scratch disk read-only: ")
                    + QString::fromLocal8Bit(strerror(errno));
            return;
        }
        QFile filler(m_root + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            m_error = QStringLiteral("cannot fill the scratch disk");
            return;
        }
        const QByteArray block(1024, 'x');
        for (int i = 0; i < 1024 && filler.write(block) == block.size(); ++i) {
        }
        filler.close();
    }
    ~ScratchDisk()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_root).constData(), MNT_DETACH);
    }
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    bool ok() const { return m_mounted && m_error.isEmpty(); }
    QString error() const { return m_error; }
    // A folder that was on the disk before it turned read-only or full.
    QString folder() const { return m_root + QStringLiteral("/Orvel"); }
    // Everything on the disk, as paths below its root, sorted.
    QStringList entries() const
    {
        QStringList out;
        QDirIterator it(m_root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next().mid(m_root.size() + 1);
        out.sort();
        return out;
    }

private:
    QTemporaryDir m_scratch;
    QString m_root;
    QString m_error;
    bool m_mounted = false;
};

#endif
