// Writes the crafted images of the extraction benchmark's hostile cases:
//   flooded       a small disc with a 16 MiB file table of about 1.4 million entries under 14
//                 nested folders of 68-character names, so that every path is nearly 1 KiB long;
//   unterminated  a small disc with a 16 MiB file table of about 700,000 entries whose names
//                 all point into 8 MiB without a NUL;
//   huge-blocks   a disc of this game with 192 MiB of incompressible files, for a GCZ of the
//                 largest blocks a GCZ may have (16 MiB, each stored compressed a little larger).
// An output name ending in .gcz gets the disc inside a GCZ: of 16 KiB blocks, or of 16 MiB
// blocks for huge-blocks.
// Usage: make_hostile_disc flooded|unterminated|huge-blocks <output.iso|output.gcz>

#include "disc/DiscImageBuilder.h"

#include <cstdio>
#include <string>

namespace {

constexpr std::size_t tableSize = 16 * 1024 * 1024;
constexpr std::uint32_t largestGczBlock = 16 * 1024 * 1024;
constexpr int hugeFileCount = 12;

DiscBytes hostileDisc(const std::string& kind) {
    DiscImageBuilder disc;
    if (kind == "huge-blocks") {
        disc.setGameId("Z7WE01");
        disc.addFile("common.ini", generatedBytes(700, 1));
        for (int i = 0; i < hugeFileCount; ++i)
            disc.addFile("big/file" + std::to_string(i) + ".bin",
                         generatedBytes(largestGczBlock, std::uint32_t(100 + i)));
        return disc.build();
    }
    disc.setFileTable(kind == "flooded" ? floodedFileTable(14, 68, tableSize)
                                        : unterminatedNamesTable(tableSize));
    return disc.build();
}

} // namespace

int main(int argc, char** argv) {
    const std::string kind = argc == 3 ? argv[1] : "";
    if (kind != "flooded" && kind != "unterminated" && kind != "huge-blocks") {
        std::fprintf(stderr, "usage: make_hostile_disc flooded|unterminated|huge-blocks "
                             "<output.iso|output.gcz>\n");
        return 2;
    }
    const std::string output = argv[2];
    DiscBytes image = hostileDisc(kind);
    if (output.ends_with(".gcz"))
        image = wrapGcz(image, GczOptions(kind == "huge-blocks" ? largestGczBlock : 0x4000));
    if (!writeDiscBytes(output, image)) {
        std::perror(output.c_str());
        return 1;
    }
    std::printf("%s: %zu bytes\n", output.c_str(), image.size());
    return 0;
}
