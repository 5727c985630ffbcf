#pragma once

#include <QByteArray>
#include <sys/types.h>

// A virtual X server of the test's own, on a display number that no other server uses. It
// runs from construction to destruction; displayName() is empty when it could not start
// (Xvfb not installed, or it failed).
class XvfbServer {
public:
    // `screen` is the screen's size and depth, as Xvfb takes it: "1366x768x24".
    explicit XvfbServer(const char* screen = "800x600x24");
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", the value for DISPLAY.
    QByteArray displayName() const { return display; }

private:
    pid_t pid = -1;
    QByteArray display;
};
