// Writes a plain GameCube disc image of about 1.3 GiB for the extraction benchmark: the
// header files, a few hundred small files in a handful of folders, one large incompressible
// file and one large compressible one. The image is streamed to the file, so the generator
// needs little memory. Usage: make_bench_disc <output.iso>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint64_t mib = 1024 * 1024;
// Two files of this size give 1.25 GiB, the bulk of the image, and their offsets and sizes still
// fit the table's 32-bit fields.
constexpr std::uint64_t largeFileSize = 640 * mib;
constexpr int smallFileCount = 400;
constexpr std::uint64_t apploaderCodeSize = 0x2000;
constexpr std::uint64_t mainProgramSectionSize = 0x40000;
constexpr std::uint64_t chunkSize = 4 * mib;

struct File {
    std::string folder; // empty for the root
    std::string name;
    std::uint64_t size = 0;
    enum Kind { Incompressible, Compressible } kind = Incompressible;
    std::uint64_t offset = 0;
};

// Writes the low 32 bits, highest byte first: 0x2440 becomes 00 00 24 40. The buffer must already
// reach offset + 4, since nothing is resized here.
void putBe32(Bytes& bytes, std::size_t offset, std::uint64_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = std::uint8_t(value >> (24 - 8 * i));
}

// A value already on a boundary stays as it is, any other moves up: 0x4460 with alignment 0x100
// gives 0x4500. The alignment must not be 0.
std::uint64_t alignUp(std::uint64_t value, std::uint64_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

// xorshift64*: fast, and zlib finds nothing to compress in it.
struct Noise {
    // Must start non-zero, as shifts and XORs of 0 only give 0 again. The fixed seeds used below
    // make each run write the same image.
    std::uint64_t state;
    std::uint64_t next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 2685821657736338717ULL;
    }
    void fill(std::uint8_t* data, std::size_t size) {
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            const std::uint64_t word = next();
            for (int b = 0; b < 8; ++b)
                data[i + b] = std::uint8_t(word >> (8 * b));
        }
        for (; i < size; ++i)
            data[i] = std::uint8_t(next());
    }
};

// Text-like records that compress several times over but not to nothing.
void fillText(std::uint8_t* data, std::size_t size, std::uint64_t position, Noise& random) {
    static const char words[] = "pitch stadium team player kick goal referee corner penalty "
                                "header volley keeper striker midfield crowd anthem ";
    std::size_t i = 0;
    while (i < size) {
        // position is where this block begins within its file, so the record numbers keep rising
        // from chunk to chunk.
        const std::string record = "record " + std::to_string(position + i) + " value " +
                                   std::to_string(random.next() % 1000) + ' ';
        for (char c : record) {
            if (i == size)
                break;
            data[i++] = std::uint8_t(c);
        }
        // The array holds 111 bytes with its closing zero, so start is at most 70 and the last
        // index read is 109, just short of that zero.
        const std::size_t start = random.next() % (sizeof(words) - 40);
        for (std::size_t w = 0; w < 40 && i < size; ++w)
            data[i++] = std::uint8_t(words[start + w]);
        if (i < size)
            data[i++] = '\n';
    }
}

// Writes forward only, filling gaps with zeros. Offsets must be given in rising order: for one
// behind m_position, padTo does nothing and the data would land at the current position instead.
// The file is borrowed; main opens and closes it.
class ImageWriter {
public:
    explicit ImageWriter(std::FILE* file) : m_file(file) {}

    bool writeAt(std::uint64_t offset, const std::uint8_t* data, std::size_t size) {
        if (!padTo(offset))
            return false;
        m_position += size;
        return std::fwrite(data, 1, size, m_file) == size;
    }
    bool padTo(std::uint64_t offset) {
        static const Bytes zeros(64 * 1024, 0);
        while (m_position < offset) {
            const std::size_t n =
                std::size_t(std::min<std::uint64_t>(offset - m_position, zeros.size()));
            if (std::fwrite(zeros.data(), 1, n, m_file) != n)
                return false;
            m_position += n;
        }
        return true;
    }

private:
    std::FILE* m_file;
    std::uint64_t m_position = 0;
};

const std::vector<std::string> topFolders = {"movie", "sound", "stadium", "team", "texture", "ui"};

// The position of a file's folder in the file table: the root's files first, then the
// folders in order, "sound/se" inside "sound".
std::size_t folderRank(const std::string& folder) {
    if (folder.empty())
        return 0;
    // Without a '/', find returns npos and substr takes the whole name. "sound/se" becomes
    // "sound", at index 1, and so gets rank 2.
    const std::string top = folder.substr(0, folder.find('/'));
    return 1 +
           std::size_t(std::find(topFolders.begin(), topFolders.end(), top) - topFolders.begin());
}

std::vector<File> benchFiles() {
    std::vector<File> files;
    files.push_back({"", "common.ini", 2000, File::Compressible});
    const char* folders[] = {"sound/se", "stadium", "team", "texture", "ui"};
    Noise sizes{0x5eed};
    for (int i = 0; i < smallFileCount; ++i) {
        const std::uint64_t size = 512 + sizes.next() % (64 * 1024);
        char name[32];
        std::snprintf(name, sizeof name, "file%03d.bin", i);
        // 5 and 2 share no factor, so each of the five folders gets 80 files, 40 of each kind.
        files.push_back(
            {folders[i % 5], name, size, i % 2 ? File::Compressible : File::Incompressible});
    }
    files.push_back({"movie", "intro.thp", largeFileSize, File::Incompressible});
    files.push_back({"stadium", "crowd.pak", largeFileSize, File::Compressible});
    // Stored in file-table order, as on a mastered disc, so extraction reads sequentially.
    std::stable_sort(files.begin(), files.end(), [](const File& a, const File& b) {
        // Files of equal rank keep the order they were added in, which is also the order fileTable
        // lists them in.
        return folderRank(a.folder) < folderRank(b.folder);
    });
    return files;
}

// The file table: root, then each folder followed by its files. Folder names here have one
// level below a possible parent ("sound/se"), which gets its own directory entry.
Bytes fileTable(const std::vector<File>& files) {
    // For a directory the two numbers are its parent's index and the index just past its last
    // entry; for a file, its offset in the image and its size.
    struct Entry {
        bool directory;
        std::string name;
        std::uint32_t parentOrOffset;
        std::uint32_t endOrSize;
    };
    std::vector<Entry> entries{{true, "", 0, 0}};
    auto addFilesOf = [&](const std::string& folder) {
        for (const File& file : files) {
            if (file.folder == folder)
                entries.push_back(
                    {false, file.name, std::uint32_t(file.offset), std::uint32_t(file.size)});
        }
    };
    addFilesOf("");
    for (const std::string& folder : topFolders) {
        // Kept as an index because push_back may move the entries. The directory's end is filled
        // in once its contents have been added.
        const std::size_t index = entries.size();
        entries.push_back({true, folder, 0, 0});
        addFilesOf(folder);
        if (folder == "sound") {
            const std::size_t sub = entries.size();
            entries.push_back({true, "se", std::uint32_t(index), 0});
            addFilesOf("sound/se");
            // Here sound is entry 4 and se entry 5, the 80 files take 6 to 85, and both
            // directories end at 86.
            entries[sub].endOrSize = std::uint32_t(entries.size());
        }
        entries[index].endOrSize = std::uint32_t(entries.size());
    }
    entries[0].endOrSize = std::uint32_t(entries.size());

    Bytes names;
    Bytes table(entries.size() * 12, 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t nameOffset = names.size();
        // The root has no name. The other names end in a zero byte and are found by their offset
        // from the end of the 12-byte records.
        if (i > 0) {
            names.insert(names.end(), entries[i].name.begin(), entries[i].name.end());
            names.push_back(0);
        }
        table[12 * i] = entries[i].directory ? 1 : 0;
        table[12 * i + 1] = std::uint8_t(nameOffset >> 16);
        table[12 * i + 2] = std::uint8_t(nameOffset >> 8);
        table[12 * i + 3] = std::uint8_t(nameOffset);
        putBe32(table, 12 * i + 4, entries[i].parentOrOffset);
        putBe32(table, 12 * i + 8, entries[i].endOrSize);
    }
    table.insert(table.end(), names.begin(), names.end());
    return table;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bench_disc <output.iso>\n");
        return 2;
    }
    // The second header starts at 0x440 and is 0x2000 long, so it ends exactly here.
    const std::uint64_t apploaderOffset = 0x2440;
    const std::uint64_t mainProgramOffset =
        alignUp(apploaderOffset + 32 + apploaderCodeSize, 0x100);
    const std::uint64_t fileTableOffset =
        alignUp(mainProgramOffset + 0x100 + mainProgramSectionSize, 0x100);

    std::vector<File> files = benchFiles();
    // The table's size does not depend on the offsets, so place the files after a first pass.
    const std::uint64_t tableSize = fileTable(files).size();
    // The table takes 9,802 bytes from 0x44600, which puts the first file at 0x48000.
    std::uint64_t cursor = alignUp(fileTableOffset + tableSize, 0x8000);
    for (File& file : files) {
        // Large files start on 32 KiB boundaries, small ones on 32 bytes: common.ini ends at
        // 0x487D0, so intro.thp begins at 0x50000.
        cursor = alignUp(cursor, file.size >= mib ? 0x8000 : 32);
        file.offset = cursor;
        cursor += file.size;
    }
    // Built again now that the offsets are set; its length is unchanged, so the layout still
    // holds.
    const Bytes table = fileTable(files);

    Bytes header(0x440, 0);
    const std::string id = "Z7WE01";
    const std::string title = "Pelltide extraction benchmark";
    std::copy(id.begin(), id.end(), header.begin());
    std::copy(title.begin(), title.end(), header.begin() + 0x20);
    putBe32(header, 0x1C, 0xC2339F3D);
    putBe32(header, 0x420, mainProgramOffset);
    putBe32(header, 0x424, fileTableOffset);
    putBe32(header, 0x428, tableSize);
    putBe32(header, 0x42C, tableSize);

    // The second header; its region field says USA, as the game ID does.
    Bytes secondHeader(0x2000, 0);
    putBe32(secondHeader, 0x18, 1);

    Bytes apploader(32 + apploaderCodeSize, 0);
    putBe32(apploader, 0x14, apploaderCodeSize);
    Noise random{0xC0FFEE};
    random.fill(apploader.data() + 32, apploaderCodeSize);

    Bytes mainProgram(0x100 + mainProgramSectionSize, 0);
    putBe32(mainProgram, 0x00, 0x100);
    putBe32(mainProgram, 0x90, mainProgramSectionSize);
    random.fill(mainProgram.data() + 0x100, mainProgramSectionSize);

    std::FILE* output = std::fopen(argv[1], "wb");
    if (!output) {
        std::perror(argv[1]);
        return 1;
    }
    ImageWriter image(output);
    // The offsets rise, as ImageWriter needs, and the chain stops at the first failed write.
    bool ok = image.writeAt(0, header.data(), header.size()) &&
              image.writeAt(header.size(), secondHeader.data(), secondHeader.size()) &&
              image.writeAt(apploaderOffset, apploader.data(), apploader.size()) &&
              image.writeAt(mainProgramOffset, mainProgram.data(), mainProgram.size()) &&
              image.writeAt(fileTableOffset, table.data(), table.size());
    Bytes chunk(chunkSize);
    for (const File& file : files) {
        // One 4 MiB buffer serves all files, and the last pass takes only what is left of a file.
        // Once ok is false, nothing more is written.
        for (std::uint64_t done = 0; ok && done < file.size; done += chunkSize) {
            const std::size_t n = std::size_t(std::min(chunkSize, file.size - done));
            if (file.kind == File::Incompressible)
                random.fill(chunk.data(), n);
            else
                fillText(chunk.data(), n, done, random);
            ok = image.writeAt(file.offset + done, chunk.data(), n);
        }
    }
    // fclose stands first so that it runs even after a failed write. It can fail too, when the
    // last buffered bytes do not reach the disk.
    ok = std::fclose(output) == 0 && ok;
    if (!ok) {
        std::perror(argv[1]);
        return 1;
    }
    // cursor is the end of the last file and, as nothing is padded after it, the size of the
    // image.
    std::printf("%s: %llu bytes, %zu files\n", argv[1], static_cast<unsigned long long>(cursor),
                files.size());
    return 0;
}
