/*
 * Mounts a size-limited tmpfs over a temporary folder and detaches it in the destructor body,
 * which runs before m_folder removes the folder.
 */
#include "disc/TmpfsMount.h"

#include <QFile>
#include <sys/mount.h>

TmpfsMount::TmpfsMount(qint64 sizeBytes) {
    if (!m_folder.isValid())
        return;
    const QByteArray options = "size=" + QByteArray::number(sizeBytes);
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs",
                        MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

bool TmpfsMount::remountReadOnly() {
    // A remount replaces the mount's flags, so nosuid and nodev are given again.
    return m_mounted && ::mount(nullptr, QFile::encodeName(m_folder.path()).constData(), nullptr,
                                MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

TmpfsMount::~TmpfsMount() {
    // MNT_DETACH succeeds even while a file in the volume is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}
