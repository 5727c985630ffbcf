#pragma once

// Walks a disc's file table (FST) through the container reader, handing each entry to a
// visitor in table order, each directory before its contents.

#include "disc/DiscReader.h"

#include <cstddef>
#include <cstdint>

// Receives the path ('/'-separated, relative to the disc root), the data offset and length
// (0 and 0 for directories) and whether the entry is a directory. Return non-zero to stop.
using FileVisitor = int (*)(void* userData, const char* path, std::uint32_t offset,
                            std::uint32_t length, bool isDirectory);

// 0 when the walk ran to its end or the visitor stopped it; -1 with a message on failure: a
// damaged table, or a directory or file path of 1024 bytes or more.
int discWalkFiles(DiscReader* reader, FileVisitor visitor, void* userData, char* message,
                  std::size_t capacity);
