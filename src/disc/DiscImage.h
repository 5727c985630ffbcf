#pragma once

// The toolkit side of the disc reader: whether an image is a readable disc of this game, and
// the reader's English messages turned into display text.

#include "disc/DiscReader.h"

#include <QString>
#include <cstdint>
#include <memory>

// What an inspection found. Fields a failure left unfilled keep their empty values.
struct DiscInfo {
    bool usable = false; // a readable disc of this game
    // Why it is not usable; empty when usable. The reader's and the walk's own messages stay
    // English here, for the console modes; translatedDiscMessage gives them to the window.
    QString message;
    bool otherGame = false;
    QString gameId;
    QString title;
    QString format; // "raw", "CISO" or "GCZ"
    bool nkit = false;
    std::uint32_t fileCount = 0; // files only, directories not counted
    std::uint64_t totalBytes = 0;
};

struct DiscReaderCloser {
    void operator()(DiscReader* reader) const { discClose(reader); }
};
// Closes its reader when it goes out of scope.
using DiscReaderHandle = std::unique_ptr<DiscReader, DiscReaderCloser>;

DiscInfo inspectDiscImage(const QString& path);

// Null on failure, with the reader's message for display in `message` when given.
// The caller closes the reader with discClose.
DiscReader* openDiscImage(const QString& path, QString* message = nullptr);

// A reader or walk message (UTF-8) for display, still English: a blank line between
// paragraphs becomes one line break, and the hard wraps inside a paragraph become spaces.
QString discMessageText(const char* text);

// The display title of one of the game's releases; any other game ID comes back unchanged.
QString releaseTitle(const QString& gameId);

// The game ID in "../sys/boot.bin" beside an extracted "files" folder when it is this game's;
// empty otherwise.
QString extractedFolderGameId(const QString& filesFolder);
