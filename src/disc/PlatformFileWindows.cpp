#include "disc/Platform.h"
#include "disc/PlatformWindowsPath.h"

#include <algorithm>
#include <cstdint>
#include <windows.h>

namespace platform {

namespace {

constexpr std::uint64_t largestOffset = INT64_MAX;

HANDLE handleOf(FileHandle file) {
    return reinterpret_cast<HANDLE>(file);
}

} // namespace

FileHandle openForReading(const char* path) {
    const std::wstring widePath = systemPath(path);
    if (widePath.empty())
        return noFile;
    // Shared for reading, writing and deleting, as a file open on POSIX systems is: an image
    // that another program holds open still reads. Folders open too (backup semantics), so
    // that the regular-file test refuses them as it does on POSIX systems.
    const HANDLE file = CreateFileW(widePath.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return reinterpret_cast<FileHandle>(file);
}

void closeFile(FileHandle file) {
    CloseHandle(handleOf(file));
}

bool isRegularFile(FileHandle file) {
    // Files and folders on a disk are FILE_TYPE_DISK; pipes, consoles and devices are not.
    if (GetFileType(handleOf(file)) != FILE_TYPE_DISK)
        return false;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handleOf(file), &information))
        return false;
    return (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

std::int64_t fileSize(FileHandle file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handleOf(file), &size))
        return -1;
    return size.QuadPart;
}

std::int64_t readSomeAt(FileHandle file, void* destination, std::size_t length,
                        std::uint64_t offset) {
    if (offset > largestOffset)
        return -1;
    // One ReadFile takes at most MAXDWORD bytes.
    const auto wanted = static_cast<DWORD>(
        std::min<std::uint64_t>({length, largestOffset - offset, std::uint64_t{MAXDWORD}}));
    if (wanted == 0)
        return 0;
    // The offset travels with the read, so there is no file pointer to move first.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    if (ReadFile(handleOf(file), destination, wanted, &got, &at))
        return got;
    // A read that starts at or past the end is not an error on POSIX systems either.
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

} // namespace platform
