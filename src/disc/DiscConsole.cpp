/*
 * Both functions print a fixed refusal, flush it so that it appears at once, and return 1 without
 * opening the image.
 */
#include "disc/DiscConsole.h"

#include "app/ConsoleOut.h"

// Stand-ins until the disc reader lands.
int inspectReport(const QString& imagePath) {
    consoleOut() << "image:   " << imagePath << "\nNOT USABLE: disc images are not read yet\n";
    consoleOut().flush();
    return 1;
}

int extractImage(const QString&, const QString&) {
    consoleOut() << "FAILED: disc images are not read yet\n";
    consoleOut().flush();
    return 1;
}
