/*
 * Prints that the given option is unavailable and returns exit code 1.
 */
#include "app/StandIns.h"

#include "app/ConsoleOut.h"

int runUnavailableMode(const char* option) {
    consoleOut() << option << " is not available in this build yet\n";
    consoleOut().flush();
    return 1;
}
