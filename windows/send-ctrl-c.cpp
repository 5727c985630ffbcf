// send-ctrl-c: starts a console program in this console, waits for its first line of
// output, then sends the console a Ctrl-C as a user at the keyboard would. It passes the
// program's output on and exits with the program's exit code, so that a script can check how
// a console job takes the key where nobody can press it.
//
//   send-ctrl-c PROGRAM [ARGUMENT...]

#include <cstdio>
#include <cstring>
#include <string>
#include <windows.h>

namespace {

// One argument quoted so that the program's own parser reads it back as it was: backslashes
// are literal unless a quote follows them.
std::wstring quoted(const std::wstring& argument) {
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t character : argument) {
        if (character == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(character == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += character;
    }
    text.append(2 * backslashes, L'\\');
    return text + L'"';
}

int fail(const char* what) {
    std::fprintf(stderr, "send-ctrl-c: %s failed, error %lu\n", what, GetLastError());
    return 125;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: send-ctrl-c PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    std::wstring commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? L" " : L"") + quoted(argv[i]);

    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE outputRead = nullptr;
    HANDLE outputWrite = nullptr;
    if (!CreatePipe(&outputRead, &outputWrite, &inherited, 0))
        return fail("CreatePipe");
    SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outputWrite;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return fail("CreateProcessW");
    CloseHandle(outputWrite);
    CloseHandle(process.hThread);

    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    bool sent = false;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(outputRead, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        DWORD written = 0;
        WriteFile(output, buffer, got, &written, nullptr);
        if (!sent && std::memchr(buffer, '\n', got) != nullptr) {
            sent = true;
            // This program stays to pass the output on, so it lets the key go by; the program,
            // started before, does not inherit that.
            if (!SetConsoleCtrlHandler(nullptr, TRUE) ||
                !GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) {
                TerminateProcess(process.hProcess, 125);
                return fail("GenerateConsoleCtrlEvent");
            }
        }
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    return static_cast<int>(exitCode);
}
