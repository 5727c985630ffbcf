#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/ConsoleOut.h"
#include "app/DiscConsole.h"
#include "app/Languages.h"
#include "app/ParentConsole.h"
#include "app/PathsReport.h"
#include "app/ToolkitMessages.h"
#include "diagnostics/DiagnosticModes.h"
#include "diagnostics/ExtractSelfTest.h"
#include "paths/AppPaths.h"
#include "settings/Schema.h"
#include "ui/GameMode.h"
#include "ui/MainWindow.h"
#include "ui/WindowGeometry.h"

#include <QApplication>
#include <QIcon>
#include <optional>

namespace {

// X11 and Wayland sessions announce themselves through these; other platforms always
// have their native display.
bool displayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

int runWindow(const QString& iniPath) {
    // Full screen, or at the size the player left it, the window needs no page but the one it
    // opens on to know its size; the others follow its first frame. A first start builds them
    // all, so the window opens at the size that fits the largest.
    const bool gameMode = isGameMode();
    const bool sizeKnown = gameMode || !savedWindowGeometry().isEmpty();
    MainWindow window(sizeKnown ? WindowPages::Building::hiddenAfterFirstFrame
                                : WindowPages::Building::allAtOnce);
    window.restoreWindowGeometry();
    window.enablePadNavigation();
    window.loadFile(iniPath);
    // Under gamescope a window that does not fill the screen is scaled into it with black bars.
    if (gameMode)
        window.showFullScreen();
    else
        window.show();
    return QApplication::exec();
}

int runJob(Job job, const CommandLine& commandLine, bool hasDisplay) {
    QTextStream& out = consoleOut();
    switch (job) {
    case Job::Help:
        out << usageText();
        out.flush();
        return 0;
    case Job::UnknownOption:
        out << "unknown option: " << commandLine.unknownArgument << '\n' << usageText();
        out.flush();
        return 2;
    case Job::Languages:
        return reportLanguages();
    case Job::Inspect:
        return inspectReport(commandLine.inspectImage);
    case Job::Extract:
        return extractImage(commandLine.extractImage, commandLine.extractFolder);
    case Job::SelfTestExtract:
        return runExtractSelfTest(out, commandLine.selfTestExtractImage);
    default:
        break;
    }

    const QString iniPath =
        commandLine.iniPath.isEmpty() ? AppPaths::defaultIniPath() : commandLine.iniPath;
    switch (job) {
    case Job::Paths:
        return pathsReport(iniPath);
    case Job::StressResize:
        return runStressResize(out, iniPath, commandLine.stressRounds);
    case Job::SelfTest:
        return runSelfTest(out, iniPath);
    case Job::Screenshot:
        return takeScreenshot(out, iniPath, commandLine.screenshotFile, commandLine.screenshotTab,
                              commandLine.screenshotSize, commandLine.screenshotHelpKey,
                              commandLine.screenshotExpand);
    default:
        break;
    }

    if (!hasDisplay) {
        out << "pelltide-settings: the settings window needs a display (DISPLAY or "
               "WAYLAND_DISPLAY is not set)\n";
        out.flush();
        return 1;
    }
    return runWindow(iniPath);
}

} // namespace

void setApplicationIdentity() {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/settings.png")));
    QApplication::setApplicationName(QStringLiteral("pelltide-settings"));
    QApplication::setOrganizationName(QStringLiteral("pelltide-port"));
    // The window system puts the display name after every window title that does not already
    // end in it. The window's titles carry the program's name already, in the interface
    // language, with the unsaved-changes mark after it; an empty display name keeps the name
    // from being shown twice ("Pelltide Settings (unsaved changes) — Pelltide Settings").
    QApplication::setApplicationDisplayName(QString());
}

int runApplication(int argc, char** argv) {
    // On a server with no display, Qt would abort before a console mode could print its
    // report; the reports need no screen, so they run on the offscreen platform there.
    const bool hasDisplay = displayAvailable();
    holdToolkitMessages();
    if (!hasDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication application(argc, argv);
    setApplicationIdentity();

    const CommandLine commandLine = parseCommandLine(QApplication::arguments().mid(1));
    installTranslators(commandLine.language);
    // Labels and help were translated when the schema was first built; build it again in the
    // language just installed.
    rebuildSchema();
    const Job job = chooseJob(commandLine);
    // The screenshots show the window as Game Mode does.
    if ((job == Job::Window || job == Job::Screenshot) && isGameMode())
        applyGameModeLook();
    releaseToolkitMessages(job == Job::Window && hasDisplay);
    // A console mode prints into the console it was started from; the window, which may
    // stay open long after that console's shell has moved on, leaves it alone.
    std::optional<ParentConsole> console;
    if (job != Job::Window)
        console.emplace();
    return runJob(job, commandLine, hasDisplay);
}
