// game-stand-in: takes the game's place in a test copy of the game folder, as pelltide.exe.
// Started, it writes "started.txt" into its working folder: that folder (UTF-8) and the number
// of arguments it was given, one per line, so that a check can tell where and how the
// editor's Play button started the game.

#include <cstdio>
#include <windows.h>

int wmain(int argc, wchar_t**) {
    wchar_t folder[MAX_PATH];
    char folderUtf8[4 * MAX_PATH];
    if (GetCurrentDirectoryW(MAX_PATH, folder) == 0 ||
        WideCharToMultiByte(CP_UTF8, 0, folder, -1, folderUtf8, sizeof folderUtf8, nullptr,
                            nullptr) == 0)
        return 1;
    FILE* file = _wfopen(L"started.txt", L"wb");
    if (file == nullptr)
        return 1;
    std::fprintf(file, "%s\n%d\n", folderUtf8, argc - 1);
    return std::fclose(file) == 0 ? 0 : 1;
}
