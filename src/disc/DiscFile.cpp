#include "disc/DiscFile.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t largestOffset = std::numeric_limits<off_t>::max();

} // namespace

DiscFile::~DiscFile() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool DiscFile::open(const char* path) {
    do {
        // O_NONBLOCK so that opening a FIFO with no writer returns at once; it changes
        // nothing for a regular file, the only kind that is read afterwards.
        descriptor_ = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (descriptor_ < 0 && errno == EINTR);
    return descriptor_ >= 0;
}

bool DiscFile::isRegularFile() const {
    struct stat status {};
    return ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
}

std::int64_t DiscFile::readAt(void* destination, std::size_t length, std::uint64_t offset) const {
    if (offset > largestOffset)
        return -1;
    if (length > largestOffset - offset)
        length = static_cast<std::size_t>(largestOffset - offset);
    auto* bytes = static_cast<unsigned char*>(destination);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got =
            ::pread(descriptor_, bytes + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return done > 0 ? static_cast<std::int64_t>(done) : -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(done);
}

bool DiscFile::readExactly(void* destination, std::size_t length, std::uint64_t offset) const {
    return readAt(destination, length, offset) == static_cast<std::int64_t>(length);
}

std::int64_t DiscFile::size() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        return -1;
    return status.st_size;
}
