#include "ui/XvfbServer.h"

#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Reads what the server writes to the pipe: its display number and a line feed, once it
// accepts clients, or nothing when it gives up.
QByteArray readDisplayNumber(int fd) {
    QByteArray number;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        number.append(c);
    return number;
}

} // namespace

// Xvfb picks a free display itself and writes its number to the descriptor given with
// -displayfd, so parallel tests never race for one.
XvfbServer::XvfbServer(const char* screen) {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Were the server to outlive the test, its messages would hold the test's output open and
    // keep the test runner waiting.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray writeEnd = QByteArray::number(fds[1]);
    // -terminate: the server quits when its last client leaves, so a test that crashes takes
    // it along.
    const char* argv[] = {"Xvfb",      "-displayfd", writeEnd.constData(), "-screen", "0", screen,
                          "-nolisten", "tcp",        "-terminate",         nullptr};
    const int spawned =
        posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        pid = -1;
        close(fds[0]);
        return;
    }
    const QByteArray number = readDisplayNumber(fds[0]);
    close(fds[0]);
    if (!number.isEmpty())
        display = ':' + number;
}

XvfbServer::~XvfbServer() {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

bool XvfbServer::serveThisProcess() const {
    if (display.isEmpty())
        return false;
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

QString missingTool(std::span<const XTool> tools) {
    for (const XTool& tool : tools) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool.program)).isEmpty())
            return QStringLiteral("No %1 here: install the Debian package %2.")
                .arg(QLatin1String(tool.program), QLatin1String(tool.package));
    }
    return {};
}

ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        const QByteArray printed = process.readAllStandardError() + process.readAllStandardOutput();
        return {QString(),
                QStringLiteral("%1 %2 failed: %3")
                    .arg(program, arguments.join(u' '), QString::fromLocal8Bit(printed))};
    }
    return {QString::fromUtf8(process.readAllStandardOutput()).trimmed(), QString()};
}
