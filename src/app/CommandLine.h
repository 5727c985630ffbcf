#pragma once

#include <QString>
#include <QStringList>

// What one process start asked for. Parsing only records the arguments; the job is
// chosen afterwards by chooseJob(), in a fixed order of precedence.
struct CommandLine {
    enum class Outcome { Run, Help, UnknownOption };

    Outcome outcome = Outcome::Run;
    QString unknownArgument; // the argument that ended parsing as unknown

    QString iniPath;
    bool paths = false;
    bool selfTest = false;
    int stressRounds = 0;
    QString screenshotFile;
    QString screenshotTab;
    QString screenshotSize;
    QString screenshotHelpKey;
    bool screenshotExpand = false;
    QString language;
    bool languages = false;
    QString selfTestExtractImage;
    QString inspectImage;
    QString extractImage;
    QString extractFolder;
};

enum class Job {
    Help,
    UnknownOption,
    Languages,
    Inspect,
    Extract,
    SelfTestExtract,
    Paths,
    StressResize,
    SelfTest,
    Window,
    Screenshot,
};

// Parses the arguments that follow the program name.
CommandLine parseCommandLine(const QStringList& arguments);

Job chooseJob(const CommandLine& commandLine);

QString usageText();
