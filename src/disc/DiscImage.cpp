#include "disc/DiscImage.h"

#include "disc/DiscWalk.h"
#include "paths/GameDataLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstring>

namespace {

// The part of the disc header an inspection reads: game ID, title and the NKit marker.
constexpr int inspectedHeaderSize = 0x220;
constexpr int titleOffset = 0x20;
constexpr int titleCapacity = 64;
constexpr int nkitOffset = 0x200;

// What an inspection learns from the file table, counted as the walk goes, so that a table
// of any number of entries costs no memory beyond the table itself.
struct FileCount {
    std::uint32_t files = 0;
    std::uint64_t bytes = 0;
    bool hasMarkerFile = false;
};

int countEntry(void* userData, const DiscWalkEntry& entry) {
    auto& count = *static_cast<FileCount*>(userData);
    if (entry.isDirectory)
        return 0;
    ++count.files;
    count.bytes += entry.length;
    // Only the marker file at the disc's root marks this game's data.
    if (qstricmp(entry.path, GameDataLayout::markerFileName) == 0)
        count.hasMarkerFile = true;
    return 0;
}

} // namespace

DiscReader* openDiscImage(const QString& path, QString* message) {
    std::array<char, discMessageCapacity> text{};
    // UTF-8, the file-name encoding of POSIX systems, and what the reader takes on Windows.
    DiscReader* reader = discOpen(path.toUtf8().constData(), text.data(), text.size());
    if (!reader && message)
        *message = discMessageText(text.data());
    return reader;
}

QString discMessageText(const char* text) {
    const QStringList paragraphs = QString::fromUtf8(text).split(QStringLiteral("\n\n"));
    QStringList flowing;
    flowing.reserve(paragraphs.size());
    for (QString paragraph : paragraphs)
        flowing.append(paragraph.replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return flowing.join(QLatin1Char('\n'));
}

DiscInfo inspectDiscImage(const QString& path) {
    DiscInfo info;
    const QFileInfo file(path);
    if (!file.exists()) {
        info.message = QCoreApplication::translate("DiscImage", "There is no such file.");
        return info;
    }
    if (file.isDir()) {
        info.message =
            QCoreApplication::translate("DiscImage", "That is a folder, not a disc image.");
        return info;
    }
    // A FIFO, device or socket: opening or reading one could wait for ever or never end.
    if (!file.isFile()) {
        info.message = QCoreApplication::translate("DiscImage", "That is not a regular file.");
        return info;
    }

    const DiscReaderHandle reader(openDiscImage(path, &info.message));
    if (!reader)
        return info;

    std::array<char, inspectedHeaderSize> header{};
    if (discRead(reader.get(), header.data(), header.size(), 0) != inspectedHeaderSize) {
        info.message = QCoreApplication::translate("DiscImage",
                                                   "The image could not be read past its header.");
        return info;
    }
    info.format = QString::fromLatin1(discFormatName(reader.get()));
    info.gameId = QString::fromLatin1(header.data(), 6);
    const char* title = header.data() + titleOffset;
    info.title = QString::fromLatin1(title, qstrnlen(title, titleCapacity)).trimmed();
    info.nkit = std::memcmp(header.data() + nkitOffset, "NKIT", 4) == 0;

    FileCount count;
    std::array<char, discMessageCapacity> walkMessage{};
    if (discWalkFiles(reader.get(), countEntry, &count, walkMessage.data(), walkMessage.size()) !=
        0) {
        info.message = discMessageText(walkMessage.data());
        return info;
    }
    info.fileCount = count.files;
    info.totalBytes = count.bytes;

    if (info.gameId.startsWith(QLatin1String(GameDataLayout::gameCode)) && count.hasMarkerFile) {
        info.usable = true;
    } else {
        info.otherGame = true;
        info.message = QCoreApplication::translate(
                           "DiscImage", "This is a readable disc image, but of another game (%1).")
                           .arg(info.title.isEmpty() ? info.gameId : info.title);
    }
    return info;
}

QString releaseTitle(const QString& gameId) {
    switch (GameDataLayout::releaseOf(gameId)) {
    case GameDataLayout::Release::European:
        return QCoreApplication::translate("MainWindow", "Brindlecup (Europe)");
    case GameDataLayout::Release::Japanese:
        return QCoreApplication::translate("MainWindow", "Pelltide (Japan)");
    case GameDataLayout::Release::American:
        return QCoreApplication::translate("MainWindow", "Pelltide (USA)");
    case GameDataLayout::Release::Other:
        break;
    }
    return gameId;
}

QString extractedFolderGameId(const QString& filesFolder) {
    QFile bootFile(GameDataLayout::bootFileBeside(filesFolder));
    if (!bootFile.open(QIODevice::ReadOnly))
        return {};
    const QByteArray gameId = bootFile.read(6);
    if (gameId.size() != 6 || !gameId.startsWith(GameDataLayout::gameCode))
        return {};
    return QString::fromLatin1(gameId);
}
