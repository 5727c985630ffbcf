#include "disc/FolderCreation.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

// QDir::mkdir and mkpath say only whether they failed; the standard library's calls report
// the system's reason, which the player needs to tell a read-only folder from a full disk.

namespace {

bool failWith(const std::error_code& error, QString* reason) {
    *reason = QString::fromLocal8Bit(error.message());
    return false;
}

} // namespace

bool createFolder(const QString& path, QString* reason) {
    std::error_code error;
    if (std::filesystem::create_directory(QFileInfo(path).filesystemFilePath(), error))
        return true;
    // create_directory reports an existing folder as "nothing created" without an error.
    return failWith(error ? error : std::make_error_code(std::errc::file_exists), reason);
}

bool createFolderPath(const QString& path, QString* reason) {
    std::error_code error;
    std::filesystem::create_directories(QFileInfo(path).filesystemFilePath(), error);
    return !error || failWith(error, reason);
}
