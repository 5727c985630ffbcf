#pragma once

// While it lives, the calling thread's file access obeys the files' permissions even when the
// tests run as root: root's power to read, write and search past them is dropped from the
// thread's effective capabilities, and given back when the object goes. For anyone else the
// permissions apply anyway and nothing changes.
class PermissionsEnforced {
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

    // False when root's overrides are still in force.
    bool isEnforced() const { return enforced; }

private:
    bool dropped = false;
    bool enforced = false;
};
