#pragma once

// Which file-table names can be written under an extraction folder as they are, on every
// system a player may use: the same image must extract the same way on Linux, Windows and
// macOS, so the rules are the strictest of them.

#include "disc/DiscFileTree.h"

#include <cstddef>
#include <string_view>

// A name of printable ASCII without '/', '\' or ':', that is not "." or "..", does not end in
// '.' or ' ', and is not a Windows device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9 in any
// letter case, with or without an extension).
bool isSafeDiscName(std::string_view name);

// The position of the first entry, in table order, that cannot be written as it is: one whose
// name is not safe, or one whose directory already holds the same name in some letter case (a
// path listed twice, a file where a folder must go, or two names a case-insensitive file
// system would take for one). tree.size() when every entry can be written.
std::size_t firstUnwritableEntry(const DiscFileTree& tree);
