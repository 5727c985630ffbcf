#include "disc/Platform.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::uint64_t largestOffset = std::numeric_limits<off_t>::max();

} // namespace

FileHandle openForReading(const char* path) {
    int descriptor = -1;
    do {
        // O_NONBLOCK so that opening a FIFO with no writer returns at once; it changes
        // nothing for a regular file, the only kind that is read afterwards.
        descriptor = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

void closeFile(FileHandle file) {
    ::close(static_cast<int>(file));
}

bool isRegularFile(FileHandle file) {
    struct stat status {};
    return ::fstat(static_cast<int>(file), &status) == 0 && S_ISREG(status.st_mode);
}

std::int64_t fileSize(FileHandle file) {
    struct stat status {};
    if (::fstat(static_cast<int>(file), &status) != 0)
        return -1;
    return status.st_size;
}

std::int64_t readSomeAt(FileHandle file, void* destination, std::size_t length,
                        std::uint64_t offset) {
    if (offset > largestOffset)
        return -1;
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, largestOffset - offset));
    if (length == 0)
        return 0;
    for (;;) {
        const ssize_t got =
            ::pread(static_cast<int>(file), destination, length, static_cast<off_t>(offset));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace platform
