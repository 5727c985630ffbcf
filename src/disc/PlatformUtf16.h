#pragma once

// UTF-8 text as the UTF-16 that the Windows W functions take; for the Windows side of the
// platform layer only.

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

} // namespace platform
