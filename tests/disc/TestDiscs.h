#pragma once

// Discs of this game made in memory for the tests, and their bytes as Qt holds them.

#include "disc/DiscImageBuilder.h"

#include <QByteArray>
#include <string>

// A disc of this game: its marker file and one more file in a folder.
DiscImageBuilder ownDisc(const std::string& gameId = "Z7WE01");

QByteArray bytesOf(const DiscBytes& disc);
