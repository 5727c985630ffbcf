#pragma once

#include <QString>
#include <QTemporaryDir>

// A small tmpfs mounted in a temporary folder for as long as the object lives, so that a test
// can run a volume out of space for real. Mounting needs root; elsewhere isMounted() is false.
class TmpfsMount {
public:
    explicit TmpfsMount(qint64 sizeBytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool isMounted() const { return m_mounted; }
    // Makes the volume read-only, so that even root cannot write to it.
    bool remountReadOnly();
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};
