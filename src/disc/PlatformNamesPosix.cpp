/*
 * Measures file names and the limit on them in bytes, so the two can be compared directly.
 */
#include "disc/Platform.h"

#include <climits>
#include <unistd.h>

namespace platform {

std::size_t longestFileName(const char* folder) {
    const long limit = ::pathconf(folder, _PC_NAME_MAX);
    // pathconf gives -1 on failure or when there is no fixed limit.
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

std::size_t fileNameLength(std::string_view name) {
    return name.size();
}

} // namespace platform
