#pragma once

// Why a disc image cannot be read, inspected or extracted: one kind per failure, and the values
// its message names. The reader and the walk fill it in plain C++; the toolkit side words it,
// once for the console and once for the window (DiscErrorText.h).

#include <string>

enum class DiscErrorKind {
    None,
    // The container reader.
    OutOfMemory,
    CannotOpen, // value: the path as it was passed
    NotRegularFile,
    TooSmall,
    Reencoded, // value: the file type, "rvz" or "wia"
    WiiDisc,
    UnknownFormat,
    ContainerTruncated,
    NotGameCubeInside,
    CisoBadBlockSize,
    CisoShortMap,
    CisoMapMemory,
    CisoBadMap,
    CisoFirstBlockMissing,
    GczBadHeader,
    GczTableMemory,
    GczShortTable,
    GczCacheMemory,
    // The file-table walk.
    ShortDiscHeader,
    BadTableSize,
    TableMemory,
    TruncatedTable,
    BadEntryCount,
    PathTooLong,
    // The inspection.
    NoSuchFile,
    IsFolder,
    HeaderUnreadable,
    OtherGame, // value: the game's title, or its game ID when it has none
    // The extraction.
    AlreadyExists,     // value: the destination
    CannotCreate,      // value: the folder; detail: the system's reason
    CannotWrite,       // value: the file; detail: the system's reason
    ImageEndsEarly,    // value: the file's path in the extracted folder
    UnsafeName,        // value: the file-table path
    NotEnoughSpace,    // value: MiB needed, rounded up; detail: MiB free, rounded down
    ExtractionRunning, // value: the destination
    CannotMove,        // value: the destination
    ProgramTooLarge,
};

struct DiscError {
    DiscErrorKind kind = DiscErrorKind::None;
    std::string value;  // UTF-8; what the message names first
    std::string detail; // UTF-8; the second thing it names, when it names two

    explicit operator bool() const { return kind != DiscErrorKind::None; }
};
