#pragma once

// UTF-8 paths as the UTF-16 paths that the Windows W functions take; for the Windows side of
// the platform layer only.

#include <climits>
#include <string>
#include <string_view>
#include <windows.h>

namespace platform {

// Empty when `text` is empty, too long or not valid UTF-8.
inline std::wstring toUtf16(std::string_view text) {
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(text.size());
    const int units =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (units <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), units);
    return wide;
}

// `path` made full, with backslashes, behind "\\?\" ("\\?\UNC\" for a share), the form that
// passes the old limit of 260 characters even where the system's long-path setting is off,
// as Qt's own file access does. Device paths ("\\.\") stay as they are. Empty on failure.
inline std::wstring systemPath(std::string_view path) {
    const std::wstring wide = toUtf16(path);
    if (wide.empty())
        return {};
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return {};
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return {};
    full.resize(length);
    if (full.starts_with(L"\\\\?\\") || full.starts_with(L"\\\\.\\"))
        return full;
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

} // namespace platform
