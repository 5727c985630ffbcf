// disc-check: reads a disc image through the disc layer's plain C++ core and prints what it
// sees: the container format, the game ID, the longest file name beside the image, and a CRC-32
// of the disc header and of every file the walk finds, read as an extraction reads them (a
// GCZ's on every core). The same image gives the same report on every system, so a Windows
// build (run under wine) is checked against this system's.
//
//   disc-check IMAGE                     the report
//   disc-check --held-for-writing IMAGE  the report while the image is also open for writing,
//                                        as it is while another program still writes it
//   disc-check --until-stopped IMAGE     reads the image's files over and over until a stop
//                                        request, then exits as the console extraction does
//   disc-check --active-code-page        on Windows: the code page of the narrow functions,
//                                        65001 (UTF-8) when the program's manifest took effect

#include "disc/CancelOnSignals.h"
#include "disc/DiscFileTree.h"
#include "disc/DiscReader.h"
#include "disc/DiscStream.h"
#include "disc/DiscWalk.h"
#include "disc/Platform.h"
#include "disc/SafeNames.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <libdeflate.h>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include "disc/PlatformWindowsPath.h"

#include <windows.h>
#else
#include <fcntl.h>
#endif

namespace {

constexpr std::size_t chunkSize = 0x10000;
// The disc header, the second header and the apploader's header.
constexpr std::size_t headerSize = 0x2460;

// A refusal or failure: the number of its kind, and the values it names.
void printError(const char* what, const DiscError& error) {
    std::printf("%s: kind %d", what, static_cast<int>(error.kind));
    if (!error.value.empty())
        std::printf(" (%s)", error.value.c_str());
    std::printf("\n");
}

std::unique_ptr<DiscReader> openImage(const std::string& path) {
    DiscOpening opening = discOpen(path.c_str());
    if (!opening.reader)
        printError("refused", opening.error);
    return std::move(opening.reader);
}

// The CRC-32 of `length` disc bytes at `offset`, and how many of them could be read.
struct Digest {
    std::uint32_t crc = 0;
    std::uint64_t read = 0;
};

// `source`: the reader, or a stream of it.
template <typename Source>
Digest digestOf(Source& source, std::uint64_t offset, std::uint64_t length,
                const std::atomic<bool>* stop = nullptr) {
    static const auto buffer = std::make_unique<std::uint8_t[]>(chunkSize);
    Digest digest;
    while (digest.read < length && !(stop != nullptr && stop->load())) {
        const std::size_t wanted = std::min<std::uint64_t>(chunkSize, length - digest.read);
        const int got = source.read(offset + digest.read, wanted, buffer.get());
        if (got > 0) {
            digest.crc = libdeflate_crc32(digest.crc, buffer.get(), static_cast<std::size_t>(got));
            digest.read += static_cast<std::uint64_t>(got);
        }
        if (got < static_cast<int>(wanted))
            break;
    }
    return digest;
}

std::string gameId(DiscReader& reader) {
    char id[6];
    const int got = reader.read(0, sizeof id, id);
    std::string text;
    for (int i = 0; i < got; ++i)
        text += id[i] >= 0x20 && id[i] < 0x7F ? id[i] : '?';
    return text;
}

std::string folderOf(const std::string& path) {
#ifdef _WIN32
    const std::size_t end = path.find_last_of("/\\");
#else
    const std::size_t end = path.find_last_of('/');
#endif
    return end == std::string::npos ? "." : path.substr(0, end + 1);
}

struct WalkedEntry {
    std::string path;
    bool isDirectory;
    std::uint32_t offset;
    std::uint32_t length;
};

int collectEntry(void* userData, const DiscWalkEntry& entry) {
    static_cast<std::vector<WalkedEntry>*>(userData)->push_back(
        {entry.path, entry.isDirectory, entry.offset, entry.length});
    return 0;
}

// The walked files in table order, for a stream: a GCZ inflates them on every core.
class WalkedExtents final : public DiscExtentList {
public:
    explicit WalkedExtents(const std::vector<WalkedEntry>& entries) : entries_(entries) {}
    std::size_t extentCount() const override { return entries_.size(); }
    DiscExtent extent(std::size_t index) const override {
        const WalkedEntry& entry = entries_[index];
        return entry.isDirectory ? DiscExtent{} : DiscExtent{entry.offset, entry.length};
    }

private:
    const std::vector<WalkedEntry>& entries_;
};

void printEntries(DiscReader& reader, const std::vector<WalkedEntry>& entries) {
    const WalkedExtents extents(entries);
    const std::unique_ptr<DiscStream> stream = reader.streamExtents(extents);
    for (const WalkedEntry& entry : entries) {
        if (entry.isDirectory) {
            std::printf("dir   %s\n", entry.path.c_str());
            continue;
        }
        const Digest digest = digestOf(*stream, entry.offset, entry.length);
        std::printf("file  %08x  %s", static_cast<unsigned>(digest.crc), entry.path.c_str());
        if (digest.read < entry.length)
            std::printf("  (read %llu of %u bytes)", static_cast<unsigned long long>(digest.read),
                        entry.length);
        std::printf("\n");
    }
}

int report(const std::string& path) {
    const std::unique_ptr<DiscReader> reader = openImage(path);
    if (!reader)
        return 1;
    std::printf("format: %s\n", reader->formatName());
    std::printf("game: %s\n", gameId(*reader).c_str());
    std::printf("longest name beside it: %zu\n", platform::longestFileName(folderOf(path).c_str()));
    const Digest header = digestOf(*reader, 0, headerSize);
    std::printf("header: %08x (%llu bytes)\n", static_cast<unsigned>(header.crc),
                static_cast<unsigned long long>(header.read));

    std::vector<WalkedEntry> entries;
    const DiscError walked = discWalkFiles(*reader, collectEntry, &entries);
    printEntries(*reader, entries);
    if (walked) {
        printError("walk failed", walked);
        return 1;
    }
    DiscFileTree tree;
    if (const DiscError error = tree.load(*reader)) {
        printError("file tree failed", error);
        return 1;
    }
    const std::size_t unwritable = firstUnwritableEntry(tree);
    if (unwritable == tree.size())
        std::printf("every name can be written\n");
    else
        std::printf("first name that cannot be written: %s\n", tree.path(unwritable).c_str());
    return 0;
}

struct StoppableRead {
    DiscReader& reader;
    const std::atomic<bool>* stop;
};

int readEntry(void* userData, const DiscWalkEntry& entry) {
    const auto& read = *static_cast<StoppableRead*>(userData);
    if (!entry.isDirectory)
        digestOf(read.reader, entry.offset, entry.length, read.stop);
    return read.stop->load() ? 1 : 0;
}

int readUntilStopped(const std::string& path) {
    const CancelOnSignals stopRequests;
    const std::unique_ptr<DiscReader> reader = openImage(path);
    if (!reader)
        return 1;
    std::printf("reading until stopped\n");
    std::fflush(stdout);
    StoppableRead read{*reader, stopRequests.cancelFlag()};
    while (!read.stop->load()) {
        if (const DiscError error = discWalkFiles(*reader, readEntry, &read)) {
            printError("walk failed", error);
            return 1;
        }
    }
    std::printf("stopped by signal %d\n", stopRequests.signalNumber());
    // The shell's convention for a job ended by a signal, as the console extraction uses.
    return 128 + stopRequests.signalNumber();
}

// Keeps a file open for writing while it lives, shared as a program that writes an image
// shares it.
class WritingHold {
public:
    explicit WritingHold(const std::string& path);
    ~WritingHold() {
        if (holds())
            platform::closeFile(file_);
    }
    WritingHold(const WritingHold&) = delete;
    WritingHold& operator=(const WritingHold&) = delete;

    bool holds() const { return file_ != platform::noFile; }

private:
    platform::FileHandle file_;
};

#ifdef _WIN32
WritingHold::WritingHold(const std::string& path)
    : file_(reinterpret_cast<platform::FileHandle>(CreateFileW(
          platform::toUtf16(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {}
#else
WritingHold::WritingHold(const std::string& path) : file_(::open(path.c_str(), O_WRONLY)) {}
#endif

int run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 2 && arguments[0] == "--until-stopped")
        return readUntilStopped(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == "--held-for-writing") {
        const WritingHold writer(arguments[1]);
        if (!writer.holds()) {
            std::printf("could not open %s for writing\n", arguments[1].c_str());
            return 1;
        }
        return report(arguments[1]);
    }
    if (arguments.size() == 1 && !arguments[0].starts_with("--"))
        return report(arguments[0]);
#ifdef _WIN32
    if (arguments.size() == 1 && arguments[0] == "--active-code-page") {
        std::printf("%u\n", GetACP());
        return 0;
    }
#endif
    std::fprintf(stderr, "usage: disc-check IMAGE\n"
                         "       disc-check --held-for-writing IMAGE\n"
                         "       disc-check --until-stopped IMAGE\n"
                         "       disc-check --active-code-page\n");
    return 2;
}

} // namespace

#ifdef _WIN32
// The arguments arrive as UTF-16 whatever the code page, and go on as UTF-8.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, argument.data(), size, nullptr, nullptr);
        argument.resize(argument.size() - 1);
        arguments.push_back(argument);
    }
    return run(arguments);
}
#else
int main(int argc, char** argv) {
    return run(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
