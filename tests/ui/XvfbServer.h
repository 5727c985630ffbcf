#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <span>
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

    // Points this process at the server: DISPLAY, for the tools it runs, and the xcb platform,
    // for its application. Call it before the QApplication is made, which connects at once.
    // False, changing nothing, when the server did not start.
    bool serveThisProcess() const;

private:
    pid_t pid = -1;
    QByteArray display;
};

// A program a test drives the server with, and the Debian package that brings it.
struct XTool {
    const char* program;
    const char* package;
};

// Why the test cannot run, naming the first of `tools` that is not installed and its package;
// empty when all are.
QString missingTool(std::span<const XTool> tools);

// A tool run to its end.
struct ToolRun {
    // What it printed on its standard output, trimmed; empty when it failed.
    QString output;
    // "PROGRAM ARGUMENTS failed: " and what it printed, when it did not start, crashed or
    // exited with an error; empty when it succeeded.
    QString failure;

    bool succeeded() const { return failure.isEmpty(); }
};
ToolRun runTool(const QString& program, const QStringList& arguments);
