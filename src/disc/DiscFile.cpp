/*
 * Owns one platform file handle, closes it on destruction, and loops over the platform's partial
 * reads so that callers get the whole stretch they asked for unless the file ends or an error
 * comes.
 */
#include "disc/DiscFile.h"

#include <utility>

DiscFile::DiscFile(DiscFile&& other) noexcept
    : file_(std::exchange(other.file_, platform::noFile)) {}

DiscFile& DiscFile::operator=(DiscFile&& other) noexcept {
    // The old handle passes to `other`, whose destructor closes it; assigning an object to itself
    // changes nothing.
    std::swap(file_, other.file_);
    return *this;
}

DiscFile::~DiscFile() {
    if (file_ != platform::noFile)
        platform::closeFile(file_);
}

bool DiscFile::open(const char* path) {
    file_ = platform::openForReading(path);
    return file_ != platform::noFile;
}

bool DiscFile::isRegularFile() const {
    return platform::isRegularFile(file_);
}

std::int64_t DiscFile::readAt(void* destination, std::size_t length, std::uint64_t offset) const {
    auto* bytes = static_cast<unsigned char*>(destination);
    std::size_t done = 0;
    while (done < length) {
        const std::int64_t got =
            platform::readSomeAt(file_, bytes + done, length - done, offset + done);
        // Bytes already read win over the error: 4096 of 8192 and then a failure returns 4096,
        // which readExactly turns into false.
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
    return platform::fileSize(file_);
}
