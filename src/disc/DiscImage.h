#pragma once

// The toolkit side of the disc reader: whether an image is a readable disc of this game, from
// one opening and one walk of its file table, kept for an extraction that follows.

#include "disc/DiscError.h"
#include "disc/DiscFileTree.h"
#include "disc/DiscReader.h"

#include <QString>
#include <cstdint>
#include <memory>

// What an inspection found. Fields a failure left unfilled keep their empty values.
struct DiscInfo {
    bool usable = false; // a readable disc of this game
    DiscError error;     // why it is not usable; DiscErrorText.h words it
    bool otherGame = false;
    QString gameId;
    QString title;
    QString format; // "raw", "CISO" or "GCZ"
    bool nkit = false;
    std::uint32_t fileCount = 0; // files only, directories not counted
    std::uint64_t totalBytes = 0;
};

// An image opened, identified and its file table walked, once: what the window shows about it
// and what an extraction of it needs. Moved to the thread that extracts it, as a reader is used
// by one thread at a time.
struct InspectedDisc {
    DiscInfo info;
    std::unique_ptr<DiscReader> reader; // open once the container was recognised
    DiscFileTree files;                 // walked once the header could be read
};

InspectedDisc openDiscImage(const QString& path);

// openDiscImage's findings, with the image closed again.
DiscInfo inspectDiscImage(const QString& path);

// The display title of one of the game's releases; any other game ID comes back unchanged.
QString releaseTitle(const QString& gameId);

// The game ID in "../sys/boot.bin" beside an extracted "files" folder when it is this game's;
// empty otherwise.
QString extractedFolderGameId(const QString& filesFolder);
