#include "disc/Platform.h"
#include "disc/PlatformWindowsPath.h"

#include <climits>
#include <windows.h>

namespace platform {

namespace {

// NTFS, FAT32 with long names, exFAT and ReFS all take this many UTF-16 units.
constexpr DWORD usualLimit = 255;

} // namespace

std::size_t longestFileName(const char* folder) {
    const std::wstring widePath = systemPath(folder);
    if (widePath.empty())
        return usualLimit;
    // Asked through the folder itself, the answer comes from the volume that really holds it,
    // past any junction or mounted folder on the way. Opening it needs no access rights.
    const HANDLE handle =
        CreateFileW(widePath.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return usualLimit;
    DWORD limit = 0;
    const BOOL known =
        GetVolumeInformationByHandleW(handle, nullptr, 0, nullptr, &limit, nullptr, nullptr, 0);
    CloseHandle(handle);
    return known && limit > 0 ? limit : usualLimit;
}

std::size_t fileNameLength(std::string_view name) {
    if (name.empty() || name.size() > INT_MAX)
        return name.size();
    // Bytes that are not UTF-8 count as one replacement character each.
    return static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0));
}

} // namespace platform
