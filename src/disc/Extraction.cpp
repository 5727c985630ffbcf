#include "disc/Extraction.h"

#include "disc/DiscStream.h"
#include "disc/ExtractionPlaces.h"
#include "disc/FolderCreation.h"
#include "disc/FolderRemoval.h"
#include "disc/SafeNames.h"
#include "disc/SysFiles.h"
#include "paths/GameDataLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <memory>

namespace {

// Every file is copied through one buffer of this size, read into straight from the image.
constexpr qint64 copyBufferSize = 0x400000;

DiscError failure(DiscErrorKind kind, const QString& value = {}, const QString& detail = {}) {
    return DiscError{kind, value.toStdString(), detail.toStdString()};
}

// A folder or file path as the player's system writes it.
DiscError failureAt(DiscErrorKind kind, const QString& path, const QString& reason = {}) {
    return failure(kind, QDir::toNativeSeparators(path), reason);
}

DiscError couldNotWrite(const QFile& file) {
    return failureAt(DiscErrorKind::CannotWrite, file.fileName(), file.errorString());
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

// What the extraction reads, in the order it reads it: the header files, then every entry of
// the file tree (a folder reads nothing).
class ExtractionExtents final : public DiscExtentList {
public:
    ExtractionExtents(const QList<SysFile>& sysFiles, const DiscFileTree& tree)
        : m_sysFiles(sysFiles), m_tree(tree) {}

    std::size_t extentCount() const override {
        return std::size_t(m_sysFiles.size()) + m_tree.size();
    }
    DiscExtent extent(std::size_t index) const override {
        if (index < std::size_t(m_sysFiles.size())) {
            const SysFile& file = m_sysFiles[qsizetype(index)];
            return {std::uint64_t(file.offset), std::uint64_t(file.size)};
        }
        const std::size_t position = index - std::size_t(m_sysFiles.size());
        if (m_tree.isDirectory(position))
            return {};
        return {m_tree.fileOffset(position), m_tree.fileLength(position)};
    }

private:
    const QList<SysFile>& m_sysFiles;
    const DiscFileTree& m_tree;
};

// Fills the working folder from one open image through one copy buffer.
class FolderWriter {
public:
    FolderWriter(DiscStream& source, QString workingFolder, qint64 total,
                 const ExtractProgress& progress, const std::atomic<bool>* cancelFlag,
                 DiscError* error)
        : m_source(source), m_workingFolder(std::move(workingFolder)), m_total(total),
          m_progress(progress), m_cancelFlag(cancelFlag), m_error(error),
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
                    return fail(failureAt(DiscErrorKind::CannotCreate, folder, reason));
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
            const int read = m_source.read(std::uint64_t(diskOffset + size - remaining),
                                           std::size_t(chunk), m_buffer.get());
            if (read <= 0)
                return fail(failure(DiscErrorKind::ImageEndsEarly, relativePath));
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

    ExtractResult fail(DiscError error) {
        if (m_error)
            *m_error = std::move(error);
        return ExtractResult::Failed;
    }

    DiscStream& m_source;
    QString m_workingFolder;
    qint64 m_total;
    qint64 m_written = 0;
    const ExtractProgress& m_progress;
    const std::atomic<bool>* m_cancelFlag;
    DiscError* m_error;
    std::unique_ptr<char[]> m_buffer;
};

ExtractResult failWith(DiscError* error, DiscError reason) {
    if (error)
        *error = std::move(reason);
    return ExtractResult::Failed;
}

// The first entry of the file tree that cannot be written, as an error; none when all can.
DiscError unwritableEntry(const DiscFileTree& tree) {
    const std::size_t unwritable = firstUnwritableEntry(tree);
    if (unwritable == tree.size())
        return {};
    return failure(DiscErrorKind::UnsafeName, QString::fromLatin1(tree.path(unwritable)));
}

} // namespace

ExtractResult extractDiscFiles(InspectedDisc disc, const QString& destination,
                               const ExtractProgress& progress, const std::atomic<bool>* cancelFlag,
                               DiscError* error) {
    if (!disc.info.usable)
        return failWith(error, std::move(disc.info.error));
    DiscReader& reader = *disc.reader;

    const QString target = QDir::cleanPath(QDir::current().absoluteFilePath(destination));
    if (isTaken(target))
        return failWith(error, failureAt(DiscErrorKind::AlreadyExists, target));

    QList<SysFile> sysFiles;
    if (DiscError reason = readSysFiles(reader, sysFiles))
        return failWith(error, std::move(reason));
    if (DiscError reason = unwritableEntry(disc.files))
        return failWith(error, std::move(reason));

    qint64 total = qint64(disc.info.totalBytes);
    for (const SysFile& file : sysFiles)
        total += file.size;

    const QString parent = QFileInfo(target).path();
    QString reason;
    if (!createFolderPath(parent, &reason))
        return failWith(error, failureAt(DiscErrorKind::CannotCreate, parent, reason));

    const QStorageInfo volume(parent);
    const qint64 available = volume.isValid() ? volume.bytesAvailable() : -1;
    if (available >= 0 && available < total) {
        return failWith(error, failure(DiscErrorKind::NotEnoughSpace,
                                       QString::number((total + 0xFFFFF) / 0x100000),
                                       QString::number(available / 0x100000)));
    }

    // Taken before the working folder is touched, so that a second run never removes or fills
    // the folder of a live one. A lock whose process has died is taken over; one that is
    // merely old is not, as an extraction may run for a long time.
    const ExtractionPlaces places = extractionPlaces(target);
    QLockFile lock(places.lockFile);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        // QLockFile gives no reason, but its failed open leaves the system's in errno.
        const int lockReason = errno;
        if (lock.error() == QLockFile::LockFailedError)
            return failWith(error, failureAt(DiscErrorKind::ExtractionRunning, target));
        return failWith(error, failureAt(DiscErrorKind::CannotCreate, places.lockFile,
                                         qt_error_string(lockReason)));
    }
    // A run that held the lock until a moment ago may have finished the destination.
    if (isTaken(target))
        return failWith(error, failureAt(DiscErrorKind::AlreadyExists, target));

    // Whatever is here was left by a run that died: the lock says no other is alive.
    const QString& working = places.workingFolder;
    removeFolderTree(working);
    // mkdir, not mkpath: a working folder that could not be removed is not reused.
    if (!createFolder(working, &reason))
        return failWith(error, failureAt(DiscErrorKind::CannotCreate, working, reason));
    WorkingFolderGuard guard(working);
    if (!createFolder(GameDataLayout::sysFolderIn(working), &reason) ||
        !createFolder(GameDataLayout::filesFolderIn(working), &reason))
        return failWith(error, failureAt(DiscErrorKind::CannotCreate, working, reason));

    // The stream reads ahead of the writer, on other threads for a GCZ; it ends before the
    // working folder is kept or removed.
    const ExtractionExtents extents(sysFiles, disc.files);
    const std::unique_ptr<DiscStream> stream = reader.streamExtents(extents);
    FolderWriter writer(*stream, working, total, progress, cancelFlag, error);
    const ExtractResult result = writer.writeTree(sysFiles, disc.files);
    if (result != ExtractResult::Done)
        return result;

    if (!QDir().rename(working, target))
        return failWith(error, failureAt(DiscErrorKind::CannotMove, target));
    guard.keep();
    return ExtractResult::Done;
}

QString defaultExtractFolder(const QString& gameId) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir::cleanPath(base + QLatin1String("/Pelltide/Game Data/") + gameId);
}
