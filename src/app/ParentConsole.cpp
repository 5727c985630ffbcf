#include "app/ParentConsole.h"

#ifdef Q_OS_WIN
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// A handle the starting program passed on: a file, a pipe, the NUL device or a console. A
// windowed program started from a console without redirection has none.
bool isRedirected(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A stream that reaches the console hands it its bytes as they are: in text mode the C runtime
// may read them in a code page of its own on the way, and break UTF-8 apart. The console ends
// a line at "\n" by itself.
void writeBytesAsTheyAre(FILE* stream) {
    const int descriptor = _fileno(stream);
    if (descriptor >= 0 && _isatty(descriptor))
        _setmode(descriptor, _O_BINARY);
}

} // namespace

ParentConsole::ParentConsole() {
    // Asked before attaching, which may hand out console handles of its own.
    const bool outputRedirected = isRedirected(STD_OUTPUT_HANDLE);
    const bool errorRedirected = isRedirected(STD_ERROR_HANDLE);
    // Attached even when both streams are redirected: that is what lets Ctrl-C in the console
    // stop an extraction whose output goes to a file. A process that has a console already
    // is refused, and keeps that one (wine gives one to a windowed program that a console
    // program starts).
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return;
    if (!outputRedirected)
        std::freopen("CONOUT$", "w", stdout);
    if (!errorRedirected)
        std::freopen("CONOUT$", "w", stderr);
    writeBytesAsTheyAre(stdout);
    writeBytesAsTheyAre(stderr);
    // Without a buffer, a runtime may pass the console one byte at a time, and a character of
    // several bytes then arrives as several broken ones. The buffer holds any whole report,
    // and the reports flush at their ends.
    if (_isatty(_fileno(stdout)))
        std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    // The reports are UTF-8 text (paths in any script, the catalogues' accents); the console
    // shows them as such only in its UTF-8 code page.
    previousCodePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
}

ParentConsole::~ParentConsole() {
    if (previousCodePage == 0)
        return;
    std::fflush(stdout);
    std::fflush(stderr);
    // The console goes on serving its shell, in the code page it had.
    SetConsoleOutputCP(previousCodePage);
}

#else

ParentConsole::ParentConsole() = default;
ParentConsole::~ParentConsole() = default;

#endif
