/*
 * Builds a small disc with two generated files for tests to alter or build, and copies finished
 * disc bytes into a QByteArray.
 */
#include "disc/TestDiscs.h"

namespace {

constexpr std::size_t markerSize = 100;
constexpr std::size_t teamFileSize = 3000;

} // namespace

DiscImageBuilder ownDisc(const std::string& gameId) {
    DiscImageBuilder disc;
    disc.setGameId(gameId).setTitle("Pelltide");
    disc.addFile("common.ini", generatedBytes(markerSize, 1));
    disc.addFile("team/file001.bin", generatedBytes(teamFileSize, 2));
    return disc;
}

QByteArray bytesOf(const DiscBytes& disc) {
    // The size is passed, so zero bytes inside the disc do not cut the copy short.
    return QByteArray(reinterpret_cast<const char*>(disc.data()), qsizetype(disc.size()));
}
