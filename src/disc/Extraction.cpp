#include "disc/Extraction.h"

#include "disc/DiscFileTree.h"
#include "disc/DiscImage.h"
#include "disc/ExtractionPlaces.h"
#include "disc/FolderCreation.h"
#include "disc/FolderRemoval.h"
#include "disc/SafeNames.h"
#include "disc/SysFiles.h"
#include "paths/GameDataLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

namespace {

// Every file is copied through one buffer of this size, read into straight from the image.
constexpr qint64 copyBufferSize = 0x400000;

QString couldNotCreate(const QString& path, const QString& reason) {
    return QCoreApplication::translate("DiscImage", "Could not create %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString couldNotWrite(const QFile& file) {
    return QCoreApplication::translate("DiscImage", "Could not write %1: %2")
        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
}

QString alreadyExists(const QString& target) {
    return QCoreApplication::translate(
               "DiscImage", "%1 already exists. Extracting only ever writes a new folder.")
        .arg(QDir::toNativeSeparators(target));
}

// A dangling link counts too: the rename must never land on or through one.
bool isTaken(const QString& target) {
    const QFileInfo entry(target);
    return entry.exists() || entry.isSymLink();
}

// Writes all of `data`; a write that stops short is retried for the rest, so that a full disk
// reports its own error text instead of a short count.
bool writeFully(QFile& file, const char* data, qint64 length) {
    while (length > 0) {
        const qint64 written = file.write(data, length);
        if (written <= 0)
            return false;
        data += written;
        length -= written;
    }
    return true;
}

// Removes the working folder on every way out but success.
class WorkingFolderGuard {
public:
    explicit WorkingFolderGuard(QString folder) : m_folder(std::move(folder)) {}
    ~WorkingFolderGuard() {
        if (!m_kept)
            removeFolderTree(m_folder);
    }
    WorkingFolderGuard(const WorkingFolderGuard&) = delete;
    WorkingFolderGuard& operator=(const WorkingFolderGuard&) = delete;

    void keep() { m_kept = true; }

private:
    QString m_folder;
    bool m_kept = false;
};

// Fills the working folder from one open image through one copy buffer.
class FolderWriter {
public:
    FolderWriter(DiscReader* reader, QString workingFolder, qint64 total,
                 const ExtractProgress& progress, const std::atomic<bool>* cancelFlag,
                 QString* message)
        : m_reader(reader), m_workingFolder(std::move(workingFolder)), m_total(total),
          m_progress(progress), m_cancelFlag(cancelFlag), m_message(message),
          m_buffer(std::make_unique_for_overwrite<char[]>(copyBufferSize)) {}

    ExtractResult writeTree(const QList<SysFile>& sysFiles, const DiscFileTree& tree) {
        for (const SysFile& file : sysFiles) {
            const ExtractResult result = writeDiscFile(file.relativePath, file.offset, file.size);
            if (result != ExtractResult::Done)
                return result;
        }
        for (std::size_t position = 0; position < tree.size(); ++position) {
            // Looked at here too: a tree of many empty files or folders has no chunk to wait for.
            if (m_cancelFlag->load(std::memory_order_relaxed))
                return ExtractResult::Cancelled;
            const QString relativePath = QLatin1String(GameDataLayout::filesFolderName) +
                                         QLatin1Char('/') +
                                         QString::fromLatin1(tree.path(position));
            if (tree.isDirectory(position)) {
                // One level at a time, inside folders made before: should the working folder
                // vanish, this fails rather than making it again.
                const QString folder = m_workingFolder + QLatin1Char('/') + relativePath;
                QString reason;
                if (!createFolder(folder, &reason))
                    return fail(couldNotCreate(folder, reason));
                continue;
            }
            const ExtractResult result =
                writeDiscFile(relativePath, tree.fileOffset(position), tree.fileLength(position));
            if (result != ExtractResult::Done)
                return result;
        }
        return ExtractResult::Done;
    }

private:
    ExtractResult writeDiscFile(const QString& relativePath, qint64 diskOffset, qint64 size) {
        QFile file(m_workingFolder + QLatin1Char('/') + relativePath);
        // Unbuffered: the chunks go from the copy buffer to the file with no copy in between.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return fail(couldNotWrite(file));
        for (qint64 remaining = size; remaining > 0;) {
            if (m_cancelFlag->load(std::memory_order_relaxed))
                return ExtractResult::Cancelled;
            const qint64 chunk = std::min(remaining, copyBufferSize);
            const int read = discRead(m_reader, m_buffer.get(), std::size_t(chunk),
                                      std::uint64_t(diskOffset + size - remaining));
            if (read <= 0) {
                return fail(QCoreApplication::translate(
                                "DiscImage",
                                "The image ends before the end of %1. It is truncated or damaged.")
                                .arg(relativePath));
            }
            if (!writeFully(file, m_buffer.get(), read))
                return fail(couldNotWrite(file));
            remaining -= read;
            m_written += read;
            if (m_progress)
                m_progress(m_written, m_total);
        }
        if (!file.flush())
            return fail(couldNotWrite(file));
        return ExtractResult::Done;
    }

    ExtractResult fail(const QString& text) {
        if (m_message)
            *m_message = text;
        return ExtractResult::Failed;
    }

    DiscReader* m_reader;
    QString m_workingFolder;
    qint64 m_total;
    qint64 m_written = 0;
    const ExtractProgress& m_progress;
    const std::atomic<bool>* m_cancelFlag;
    QString* m_message;
    std::unique_ptr<char[]> m_buffer;
};

ExtractResult failWith(QString* message, const QString& text) {
    if (message)
        *message = text;
    return ExtractResult::Failed;
}

// The file tree, or its first entry that cannot be written, as a message.
bool loadWritableTree(DiscReader* reader, DiscFileTree& tree, QString* message) {
    std::array<char, discMessageCapacity> walkMessage{};
    if (!tree.load(reader, walkMessage.data(), walkMessage.size())) {
        *message = discMessageText(walkMessage.data());
        return false;
    }
    const std::size_t unwritable = firstUnwritableEntry(tree);
    if (unwritable == tree.size())
        return true;
    *message = QCoreApplication::translate(
                   "DiscImage", "The image names a file \"%1\", which cannot be written safely. "
                                "No copy of this game has one; the image is damaged or has been "
                                "altered.")
                   .arg(QString::fromLatin1(tree.path(unwritable)));
    return false;
}

} // namespace

ExtractResult extractDiscFiles(const QString& imagePath, const QString& destination,
                               const ExtractProgress& progress, const std::atomic<bool>* cancelFlag,
                               QString* message) {
    const DiscInfo info = inspectDiscImage(imagePath);
    if (!info.usable)
        return failWith(message, info.message);

    const QString target = QDir::cleanPath(QDir::current().absoluteFilePath(destination));
    if (isTaken(target))
        return failWith(message, alreadyExists(target));

    QString text;
    const DiscReaderHandle reader(openDiscImage(imagePath, &text));
    if (!reader)
        return failWith(message, text);

    QList<SysFile> sysFiles;
    if (!readSysFiles(reader.get(), sysFiles, &text))
        return failWith(message, text);

    DiscFileTree tree;
    if (!loadWritableTree(reader.get(), tree, &text))
        return failWith(message, text);

    qint64 total = qint64(info.totalBytes);
    for (const SysFile& file : sysFiles)
        total += file.size;

    const QString parent = QFileInfo(target).path();
    if (!createFolderPath(parent, &text))
        return failWith(message, couldNotCreate(parent, text));

    const QStorageInfo volume(parent);
    const qint64 available = volume.isValid() ? volume.bytesAvailable() : -1;
    if (available >= 0 && available < total) {
        return failWith(message, QCoreApplication::translate(
                                     "DiscImage", "There is not enough free space there: the "
                                                  "game's files need %1 MB and the drive has %2 "
                                                  "MB free.")
                                     .arg((total + 0xFFFFF) / 0x100000)
                                     .arg(available / 0x100000));
    }

    // Taken before the working folder is touched, so that a second run never removes or fills
    // the folder of a live one. A lock whose process has died is taken over; one that is
    // merely old is not, as an extraction may run for a long time.
    const ExtractionPlaces places = extractionPlaces(target);
    QLockFile lock(places.lockFile);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        // QLockFile gives no reason, but its failed open leaves the system's in errno.
        const int reason = errno;
        if (lock.error() == QLockFile::LockFailedError) {
            return failWith(message, QCoreApplication::translate(
                                         "DiscImage", "Another extraction into %1 is running.")
                                         .arg(QDir::toNativeSeparators(target)));
        }
        return failWith(message, couldNotCreate(places.lockFile, qt_error_string(reason)));
    }
    // A run that held the lock until a moment ago may have finished the destination.
    if (isTaken(target))
        return failWith(message, alreadyExists(target));

    // Whatever is here was left by a run that died: the lock says no other is alive.
    const QString& working = places.workingFolder;
    removeFolderTree(working);
    // mkdir, not mkpath: a working folder that could not be removed is not reused.
    if (!createFolder(working, &text))
        return failWith(message, couldNotCreate(working, text));
    WorkingFolderGuard guard(working);
    if (!createFolder(GameDataLayout::sysFolderIn(working), &text) ||
        !createFolder(GameDataLayout::filesFolderIn(working), &text))
        return failWith(message, couldNotCreate(working, text));

    FolderWriter writer(reader.get(), working, total, progress, cancelFlag, message);
    const ExtractResult result = writer.writeTree(sysFiles, tree);
    if (result != ExtractResult::Done)
        return result;

    if (!QDir().rename(working, target)) {
        return failWith(message, QCoreApplication::translate(
                                     "DiscImage", "Could not move the extracted files into %1.")
                                     .arg(QDir::toNativeSeparators(target)));
    }
    guard.keep();
    return ExtractResult::Done;
}

QString defaultExtractFolder(const QString& gameId) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir::cleanPath(base + QLatin1String("/Pelltide/Game Data/") + gameId);
}
