#pragma once

// Copies a disc's header files and file tree into a new folder. Everything is written into a
// dot-named working folder beside the destination, which becomes the destination in one
// rename only when every byte was written; a failure or a cancel removes the working folder.
// A lock file beside it keeps a second run into the same destination out while one runs.

#include "disc/DiscError.h"
#include "disc/DiscImage.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>

enum class ExtractResult : int { Done = 0, Cancelled = 1, Failed = 2 };

// Bytes written so far and bytes to write in total; called on the extracting thread.
using ExtractProgress = std::function<void(qint64 written, qint64 total)>;

// Extracts the image `disc` was opened and inspected from (openDiscImage), reading it through
// the reader and the file tree that inspection left, on the thread that calls it. An image the
// inspection found unusable fails with the inspection's reason. `cancelFlag` must not be null;
// it is read before every entry of the file tree and every chunk, so setting it from another
// thread stops the extraction. `error` receives the reason only for Failed.
ExtractResult extractDiscFiles(InspectedDisc disc, const QString& destination,
                               const ExtractProgress& progress, const std::atomic<bool>* cancelFlag,
                               DiscError* error = nullptr);

// Where an extraction goes unless the player picks a folder: a per-user data folder named
// after the game ID.
QString defaultExtractFolder(const QString& gameId);
