#pragma once

// Game data laid out on disk for the window tests: extracted folders as an extraction leaves
// them, images made with the disc builder, and files put beside the game (the folder of the
// running test, which each such test owns) and taken away again.

#include <QString>
#include <QStringList>

extern const QString testData;

// A folder "files" holding common.ini under `folder`, and, when `gameId` is not empty, a
// "sys/boot.bin" beside it that begins with that ID. Returns the "files" folder.
QString makeExtractedFolder(const QString& folder, const QString& gameId,
                            const QString& markerName = QStringLiteral("common.ini"));

// A usable disc image of this game with the given ID, written to `path`.
bool writeOwnDisc(const QString& path, const QString& gameId);

// An image whose header is fine but whose file table points past the end of the disc.
bool writeDamagedTableDisc(const QString& path);

bool copyFile(const QString& from, const QString& to);

// Things put into the game folder, removed again by clear() and on destruction.
class BesideTheGame {
public:
    ~BesideTheGame() { clear(); }
    // A path inside the game folder, remembered for removal.
    QString path(const QString& name);
    void clear();

private:
    QStringList made;
};
