#pragma once

#include <QString>

// What an extraction puts beside its destination, both hidden and named after it: the working
// folder it fills and then renames into place, and the lock file that keeps a second run out.
struct ExtractionPlaces {
    QString workingFolder;
    QString lockFile;
};

// For an absolute, clean `destination`. Normally ".NAME.extracting" and ".NAME.lock"; when
// those names would pass the file system's name limit, NAME is cut short and followed by a
// hash of the whole name, so that they stay specific to the destination.
ExtractionPlaces extractionPlaces(const QString& destination);
