#pragma once

// What the disc layer asks of the operating system, with no toolkit types: reads of an image
// file at explicit offsets, the longest file name a folder takes, the processors it may work
// on, and a cancel request when the user stops a console job. Paths are UTF-8 on every system.
// Implemented once for POSIX systems (Platform*Posix.cpp) and once for Windows
// (Platform*Windows.cpp).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// An open file: a descriptor on POSIX systems, a HANDLE on Windows. Both systems use -1 for
// none (INVALID_HANDLE_VALUE on Windows).
using FileHandle = std::intptr_t;
constexpr FileHandle noFile = -1;

// Opens `path` for reading, letting other programs go on reading and writing it, and without
// waiting: a FIFO, pipe or device never holds the caller up here. noFile on failure.
FileHandle openForReading(const char* path);
void closeFile(FileHandle file);

// Whether the open file is a regular file; a folder, FIFO, pipe, device or socket is not.
bool isRegularFile(FileHandle file);

// The file's size in bytes, or -1 when the system cannot tell.
std::int64_t fileSize(FileHandle file);

// One read of up to `length` bytes at `offset`. Returns the bytes read, which may be fewer
// than asked for; 0 at the end of the file or at the largest offset the system can address;
// -1 on an error (an offset past that largest one is such an error).
std::int64_t readSomeAt(FileHandle file, void* destination, std::size_t length,
                        std::uint64_t offset);

// The longest file name the file system holding `folder` takes, counted in the units of
// fileNameLength: bytes on POSIX systems, UTF-16 code units on Windows.
std::size_t longestFileName(const char* folder);
// The length of the UTF-8 `name` as the file system counts it.
std::size_t fileNameLength(std::string_view name);

// How many processors this process may run on: those the system lets it use (a process may be
// held to some of them), at least 1.
unsigned usableProcessors();

// Called when the user or the system asks a console job to stop, with the number of the POSIX
// signal that stands for the request: SIGINT for Ctrl-C (and Ctrl-Break on Windows); SIGTERM
// and SIGHUP on POSIX systems, and SIGTERM on Windows when the console window is closed or the
// user logs off or the system shuts down. It may run on a signal handler or on a thread of
// its own, so it only touches lock-free atomics.
using StopHandler = void (*)(int signal);

// From now on stop requests call `handler` instead of ending the process, and on POSIX
// systems a write to a closed pipe no longer ends it either (the write fails instead). One
// handler at a time.
void catchStopRequests(StopHandler handler);
// Stop requests end the process again as they did before.
void releaseStopRequests();

} // namespace platform
