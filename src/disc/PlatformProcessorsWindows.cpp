#include "disc/Platform.h"

#include <algorithm>
#include <bit>
#include <thread>
#include <windows.h>

namespace platform {

unsigned usableProcessors() {
    // A process held to some processors counts only those. The mask covers one group of up to
    // 64; a process spread over more groups has no mask to tell.
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return static_cast<unsigned>(std::popcount(static_cast<std::uint64_t>(process)));
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace platform
