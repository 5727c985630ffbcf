#include "disc/PermissionsEnforced.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr unsigned permissionOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// The raw system calls change the calling thread only, which is what a test wants: Qt's file
// access in the test runs on that thread.
bool changeOverrides(bool keep) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    if (keep)
        data[0].effective |= data[0].permitted & permissionOverrides;
    else
        data[0].effective &= ~permissionOverrides;
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

PermissionsEnforced::PermissionsEnforced() {
    if (geteuid() != 0) {
        enforced = true;
        return;
    }
    dropped = changeOverrides(false);
    enforced = dropped;
}

PermissionsEnforced::~PermissionsEnforced() {
    if (dropped)
        changeOverrides(true);
}
