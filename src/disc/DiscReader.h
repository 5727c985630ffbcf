#pragma once

// Reads GameCube disc images: plain (ISO/GCM, NKit or not), CISO and GCZ containers, and
// refuses RVZ, WIA and Wii images with a message that says what to do. Plain C++ with a
// handle interface so that it can be fuzzed and used from any thread without the toolkit.

#include <cstddef>
#include <cstdint>

struct DiscReader;

enum ContainerKind : int { Plain = 0, Ciso = 1, Gcz = 2 };

// Every caller passes a message buffer of this size. Every message the reader and the walk
// write is a constant named ...Message in their source files: the window shows each one
// translated, and its test finds them all by that name.
constexpr std::size_t discMessageCapacity = 2048;

// Opens `path` (bytes in the platform's file-name encoding; on Windows, where the system's
// names are UTF-16, the reader takes them as UTF-8). On failure returns null, leaves nothing
// open and writes an English message into `message` (cut to `capacity` - 1 bytes).
DiscReader* discOpen(const char* path, char* message, std::size_t capacity);

// Copies `length` bytes of the disc at `offset`. Returns the bytes delivered (short where the
// stored disc ends, and never more than INT_MAX, so that the count fits), or -1 when an error
// came before any byte.
int discRead(DiscReader* reader, void* destination, std::size_t length, std::uint64_t offset);

// "raw", "CISO" or "GCZ"; "?" for a missing reader.
const char* discFormatName(const DiscReader* reader);

void discClose(DiscReader* reader);
