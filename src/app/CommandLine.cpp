/*
 * Turns the argument list into a CommandLine in one pass from left to right, then reduces that
 * record to a single Job. Several job options may be recorded together; the order of tests in
 * chooseJob settles which one runs, not their order on the command line. Help or an unknown option
 * ends the pass at once and outranks every recorded job. Settings such as the language or the ini
 * path choose no job themselves and are read by the caller.
 */
#include "app/CommandLine.h"

namespace {

// The prefixes are matched with their case. parseCommandLine has to ask this before its general
// rule for a leading dash, or such an argument would end the run as an unknown option.
bool isMacLauncherArgument(const QString& argument) {
    return argument.startsWith(QLatin1String("-Apple")) ||
           argument.startsWith(QLatin1String("-NS")) || argument.startsWith(QLatin1String("-psn_"));
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine result;
    const qsizetype count = arguments.size();
    // An option that takes values only matches when all of them are there; otherwise
    // the argument falls through to the later rules and ends as an unknown option.
    auto hasValues = [&](qsizetype index, qsizetype needed) { return index + needed < count; };

    // The index also moves inside the body, past each value an option takes. A value is taken even
    // when it begins with a dash, so "--lang --paths" records "--paths" as the language.
    for (qsizetype i = 0; i < count; ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--stress-resize")) {
            // The 40 rounds stand when no argument follows or the next one begins with a dash.
            // Text that is not a number converts to 0, which chooseJob treats as no stress run.
            result.stressRounds = 40;
            if (hasValues(i, 1) && !arguments.at(i + 1).startsWith(QLatin1Char('-')))
                result.stressRounds = arguments.at(++i).toInt(nullptr, 10);
        } else if (argument == QLatin1String("--selftest")) {
            result.selfTest = true;
        } else if (argument == QLatin1String("--paths")) {
            result.paths = true;
        } else if (argument == QLatin1String("--screenshot") && hasValues(i, 1)) {
            result.screenshotFile = arguments.at(++i);
        } else if (argument == QLatin1String("--screenshot-tab") && hasValues(i, 1)) {
            result.screenshotTab = arguments.at(++i);
        } else if (argument == QLatin1String("--screenshot-size") && hasValues(i, 1)) {
            result.screenshotSize = arguments.at(++i);
        } else if (argument == QLatin1String("--screenshot-help") && hasValues(i, 1)) {
            result.screenshotHelpKey = arguments.at(++i);
        } else if (argument == QLatin1String("--screenshot-expand")) {
            result.screenshotExpand = true;
        } else if (argument == QLatin1String("--lang") && hasValues(i, 1)) {
            result.language = arguments.at(++i);
        } else if (argument == QLatin1String("--langs")) {
            result.languages = true;
        } else if (argument == QLatin1String("--selftest-extract") && hasValues(i, 1)) {
            result.selfTestExtractImage = arguments.at(++i);
        } else if (argument == QLatin1String("--inspect") && hasValues(i, 1)) {
            result.inspectImage = arguments.at(++i);
        } else if (argument == QLatin1String("--extract") && hasValues(i, 2)) {
            // With "--extract a.iso out" the count is 3 and i is 0, so 0 + 2 < 3 holds and both
            // values are taken, image first. Without "out" the count is 2 and the option ends as
            // unknown.
            result.extractImage = arguments.at(++i);
            result.extractFolder = arguments.at(++i);
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.outcome = CommandLine::Outcome::Help;
            return result;
        } else if (isMacLauncherArgument(argument)) {
            // macOS adds these when it starts an application, sometimes with a value.
            if (hasValues(i, 1) && !arguments.at(i + 1).startsWith(QLatin1Char('-')))
                ++i;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            result.outcome = CommandLine::Outcome::UnknownOption;
            result.unknownArgument = argument;
            return result;
        } else {
            // The last path given wins. An empty one leaves iniPath empty, for which runJob uses
            // the default path.
            result.iniPath = argument;
        }
    }
    return result;
}

Job chooseJob(const CommandLine& commandLine) {
    switch (commandLine.outcome) {
    case CommandLine::Outcome::Help:
        return Job::Help;
    case CommandLine::Outcome::UnknownOption:
        return Job::UnknownOption;
    case CommandLine::Outcome::Run:
        break;
    }
    if (commandLine.languages)
        return Job::Languages;
    // An empty string means the option was not given, so an empty image name selects no job here
    // or in the next two tests.
    if (!commandLine.inspectImage.isEmpty())
        return Job::Inspect;
    if (!commandLine.extractImage.isEmpty())
        return Job::Extract;
    if (!commandLine.selfTestExtractImage.isEmpty())
        return Job::SelfTestExtract;
    if (commandLine.paths)
        return Job::Paths;
    if (commandLine.stressRounds >= 1)
        return Job::StressResize;
    if (commandLine.selfTest)
        return Job::SelfTest;
    // The other screenshot options have no effect on the choice: without an output file the window
    // opens.
    if (commandLine.screenshotFile.isEmpty())
        return Job::Window;
    return Job::Screenshot;
}

// A fixed literal, so the chosen language does not alter it. It ends in its own line feed, and
// runJob adds none.
QString usageText() {
    return QStringLiteral(
        "usage: pelltide-settings [pelltide.ini] [--paths] [--selftest]\n"
        "                         [--inspect image] [--extract image dir]\n"
        "                         [--selftest-extract image]\n"
        "                         [--lang xx] [--langs]\n"
        "                         [--screenshot out.png [--screenshot-tab N[.N]]\n"
        "                                              [--screenshot-size WxH]\n"
        "                                              [--screenshot-help key]\n"
        "                                              [--screenshot-expand]]\n"
        "\n"
        "With no path, pelltide.ini in the folder holding the game is used, and\n"
        "created on the first save from pelltide.ini.example if one is there.\n"
        "\n"
        "--lang takes de, es, fr or en and overrides the system locale. It is the\n"
        "interface language of this window only; the game's own language is the\n"
        "Language setting on the Game tab, and the two are unrelated.\n");
}
