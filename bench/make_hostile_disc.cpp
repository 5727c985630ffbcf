// Writes the crafted images of the extraction benchmark's hostile cases, each a small disc
// with a 16 MiB file table:
//   flooded       about 1.4 million entries under 14 nested folders of 68-character names, so
//                 that every path is nearly 1 KiB long;
//   unterminated  about 700,000 entries whose names all point into 8 MiB without a NUL.
// Usage: make_hostile_disc flooded|unterminated <output.iso>

#include "disc/DiscImageBuilder.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string kind = argc == 3 ? argv[1] : "";
    if (kind != "flooded" && kind != "unterminated") {
        std::fprintf(stderr, "usage: make_hostile_disc flooded|unterminated <output.iso>\n");
        return 2;
    }
    constexpr std::size_t tableSize = 16 * 1024 * 1024;
    const DiscBytes table =
        kind == "flooded" ? floodedFileTable(14, 68, tableSize) : unterminatedNamesTable(tableSize);
    DiscImageBuilder disc;
    disc.setFileTable(table);
    const DiscBytes image = disc.build();
    if (!writeDiscBytes(argv[2], image)) {
        std::perror(argv[2]);
        return 1;
    }
    std::printf("%s: %zu bytes, %u table entries\n", argv[2], image.size(), getBe32(table, 8));
    return 0;
}
