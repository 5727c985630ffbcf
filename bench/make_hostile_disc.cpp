// Writes the crafted image of the extraction benchmark's hostile case: a small disc whose
// 16 MiB file table holds about 1.4 million entries under 14 nested folders of 68-character
// names, so that every path is nearly 1 KiB long. Usage: make_hostile_disc <output.iso>

#include "disc/DiscImageBuilder.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_hostile_disc <output.iso>\n");
        return 2;
    }
    const DiscBytes table = floodedFileTable(14, 68, 16 * 1024 * 1024);
    DiscImageBuilder disc;
    disc.setFileTable(table);
    const DiscBytes image = disc.build();
    if (!writeDiscBytes(argv[1], image)) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("%s: %zu bytes, %u table entries\n", argv[1], image.size(), getBe32(table, 8));
    return 0;
}
