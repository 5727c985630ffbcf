/*
 * Checks the editor's command line at two levels. Argument lists first go through parseCommandLine
 * and chooseJob inside the test process, which pins the precedence between options and the values
 * they store. Then runEditor starts the built binary as a child process, and the tests compare
 * what it printed and its exit code. The child gets no display variables from the session that
 * runs the tests, so the results do not depend on a desktop being there.
 */
#include "app/CommandLine.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(Job)

namespace {

struct Run {
    QByteArray out;
    // Stays -1 when the process could not start or ran out of time. No test here expects that
    // value, so such a run fails its exit code check.
    int exitCode = -1;
    QByteArray err;
};

enum class Platform { Offscreen, NoDisplay };

Run runEditor(const QStringList& arguments, Platform platform = Platform::Offscreen) {
    QProcess process;
    process.setProgram(QStringLiteral(PELLTIDE_SETTINGS_BINARY));
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // As under cron or ssh as root: Qt warns about this on every start.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (platform == Platform::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start();
    // False on a failed start as well as on a timeout. The caller then gets a default Run, and the
    // QProcess destructor kills a child that is still running.
    if (!process.waitForFinished(60000))
        return {};
    // The braces fill Run by position, so its field order must stay output, code, errors.
    return {process.readAllStandardOutput(), process.exitCode(), process.readAllStandardError()};
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void choosesJob_data();
    void choosesJob();
    void keepsValues();
    void runsConsoleModes_data();
    void runsConsoleModes();
    void printsPathsReport();
    void runsWithoutDisplay();
};

void CommandLineTest::choosesJob_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Job>("job");

    QTest::newRow("nothing opens the window") << QStringList{} << Job::Window;
    QTest::newRow("help") << QStringList{"--help"} << Job::Help;
    QTest::newRow("short help") << QStringList{"-h"} << Job::Help;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << Job::UnknownOption;
    QTest::newRow("options are case-sensitive") << QStringList{"--PATHS"} << Job::UnknownOption;
    // Between help and an unknown option the first one on the line decides, as this row and the
    // next show with the same two arguments swapped.
    QTest::newRow("unknown option before help wins")
        << QStringList{"--bogus", "--help"} << Job::UnknownOption;
    QTest::newRow("help stops before a later unknown option")
        << QStringList{"--help", "--bogus"} << Job::Help;
    QTest::newRow("lang without value") << QStringList{"--lang"} << Job::UnknownOption;
    QTest::newRow("screenshot without value") << QStringList{"--screenshot"} << Job::UnknownOption;
    QTest::newRow("inspect without value") << QStringList{"--inspect"} << Job::UnknownOption;
    QTest::newRow("extract with one value")
        << QStringList{"--extract", "a.iso"} << Job::UnknownOption;
    // --lang takes the next argument whatever it looks like. Here --paths becomes the language, no
    // report is asked for, and the window remains.
    QTest::newRow("value that looks like an option is taken")
        << QStringList{"--lang", "--paths"} << Job::Window;
    // In the precedence rows from here to paths over stress the loser comes first, so position
    // cannot explain the result. They rank inspect, extract, extraction self-test, paths and
    // stress in that order; langs is ranked only against paths.
    QTest::newRow("langs wins over paths") << QStringList{"--paths", "--langs"} << Job::Languages;
    QTest::newRow("inspect wins over extract")
        << QStringList{"--extract", "a", "b", "--inspect", "c"} << Job::Inspect;
    QTest::newRow("extract wins over extraction self-test")
        << QStringList{"--selftest-extract", "a", "--extract", "a", "b"} << Job::Extract;
    QTest::newRow("extraction self-test wins over paths")
        << QStringList{"--paths", "--selftest-extract", "a"} << Job::SelfTestExtract;
    QTest::newRow("paths wins over stress")
        << QStringList{"--stress-resize", "--paths"} << Job::Paths;
    QTest::newRow("stress then selftest runs the stress")
        << QStringList{"--stress-resize", "--selftest"} << Job::StressResize;
    // keepsValues shows that abc gives 0 rounds, and 0 rounds is no stress run, so nothing is left
    // but the window.
    QTest::newRow("stress with a word is no stress run")
        << QStringList{"--stress-resize", "abc"} << Job::Window;
    QTest::newRow("stress with zero rounds")
        << QStringList{"--stress-resize", "0", "--selftest"} << Job::SelfTest;
    QTest::newRow("stress leaves a value beginning with a dash")
        << QStringList{"--stress-resize", "-3"} << Job::UnknownOption;
    QTest::newRow("screenshot") << QStringList{"--screenshot", "out.png"} << Job::Screenshot;
    QTest::newRow("screenshot options alone open the window")
        << QStringList{"--screenshot-tab", "1", "--screenshot-expand"} << Job::Window;
    QTest::newRow("selftest wins over screenshot")
        << QStringList{"--screenshot", "o.png", "--selftest"} << Job::SelfTest;
    QTest::newRow("lone macOS process serial") << QStringList{"-psn_0_12345"} << Job::Window;
    // YES has to go with its option, or it would be read as the INI path. The job alone may not
    // show that, so keepsValues checks that iniPath stays empty.
    QTest::newRow("macOS pair skipped as a whole")
        << QStringList{"-NSDocumentRevisionsDebugMode", "YES"} << Job::Window;
    QTest::newRow("macOS argument before an option keeps the option")
        << QStringList{"-AppleLanguages", "--paths"} << Job::Paths;
}

void CommandLineTest::choosesJob() {
    QFETCH(QStringList, arguments);
    QFETCH(Job, job);
    QCOMPARE(chooseJob(parseCommandLine(arguments)), job);
}

void CommandLineTest::keepsValues() {
    // With no number after it, --stress-resize falls back to 40 rounds and leaves --selftest to be
    // parsed as an option.
    const CommandLine stress = parseCommandLine({"--stress-resize", "--selftest"});
    QCOMPARE(stress.stressRounds, 40);
    QVERIFY(stress.selfTest);
    QCOMPARE(parseCommandLine({"--stress-resize", "7"}).stressRounds, 7);
    QCOMPARE(parseCommandLine({"--stress-resize", "abc"}).stressRounds, 0);

    // The last bare argument wins as the path, and de is not mistaken for one because --lang has
    // taken it.
    const CommandLine paths = parseCommandLine({"first.ini", "--lang", "de", "second.ini"});
    QCOMPARE(paths.iniPath, QStringLiteral("second.ini"));
    QCOMPARE(paths.language, QStringLiteral("de"));

    const CommandLine twice = parseCommandLine({"--lang", "de", "--lang", "fr"});
    QCOMPARE(twice.language, QStringLiteral("fr"));

    const CommandLine mac = parseCommandLine({"-NSDocumentRevisionsDebugMode", "YES"});
    QVERIFY(mac.iniPath.isEmpty());

    const CommandLine extract = parseCommandLine({"--extract", "disc.gcz", "out"});
    QCOMPARE(extract.extractImage, QStringLiteral("disc.gcz"));
    QCOMPARE(extract.extractFolder, QStringLiteral("out"));

    const CommandLine shot =
        parseCommandLine({"--screenshot", "o.png", "--screenshot-tab", "3.1", "--screenshot-size",
                          "800x600", "--screenshot-help", "msaa", "--screenshot-expand"});
    QCOMPARE(shot.screenshotTab, QStringLiteral("3.1"));
    QCOMPARE(shot.screenshotSize, QStringLiteral("800x600"));
    QCOMPARE(shot.screenshotHelpKey, QStringLiteral("msaa"));
    QVERIFY(shot.screenshotExpand);

    const CommandLine unknown = parseCommandLine({"x.ini", "--lang"});
    QCOMPARE(unknown.unknownArgument, QStringLiteral("--lang"));
}

void CommandLineTest::runsConsoleModes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expectedOut");
    QTest::addColumn<int>("exitCode");

    // The expected help comes from usageText() itself, so rewording it needs no change here; the
    // help rows check that it is printed whole and alone.
    const QByteArray usage = usageText().toUtf8();
    QTest::newRow("help") << QStringList{"--help"} << usage << 0;
    QTest::newRow("short help after a path") << QStringList{"x.ini", "-h"} << usage << 0;
    // Exit code 2 marks a command line that could not be understood; the later --help does not
    // turn it into a success.
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate", "--help"} << "unknown option: --frobnicate\n" + usage << 2;
    QTest::newRow("lang as last argument")
        << QStringList{"--lang"} << "unknown option: --lang\n" + usage << 2;
    QTest::newRow("extract missing its folder")
        << QStringList{"--extract", "disc.iso"} << "unknown option: --extract\n" + usage << 2;
    QTest::newRow("languages win over paths")
        << QStringList{"--paths", "--langs"}
        << QByteArray("  de  loaded  \"Display\" -> \"Anzeige\"\n"
                      "  es  loaded  \"Display\" -> \"Pantalla\"\n"
                      "  fr  loaded  \"Display\" -> \"Affichage\"\n"
                      "\nPASS\n")
        << 0;
}

void CommandLineTest::runsConsoleModes() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expectedOut);
    QFETCH(int, exitCode);

    const Run run = runEditor(arguments);
    QCOMPARE(run.out, expectedOut);
    QCOMPARE(run.exitCode, exitCode);
}

// Runs the report twice on one folder, first empty, then holding an INI file and an example. The
// path follows --paths in the first run and precedes it in the second, so both orders are covered.
void CommandLineTest::printsPathsReport() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString iniPath = folder.filePath(QStringLiteral("pelltide.ini"));
    const QString binFolder = QFileInfo(QStringLiteral(PELLTIDE_SETTINGS_BINARY)).absolutePath();
    const QString native = QDir::toNativeSeparators(binFolder);

    // The three arguments go in by one arg() call, which replaces them in a single pass, so a
    // percent sign in a path is not expanded again.
    const QByteArray expectedMissing =
        QStringLiteral("executable:   %1\n"
                       "game folder:  %1\n"
                       "pelltide.ini: %2   (not there yet)\n"
                       "seed from:    %3\n"
                       "game:         pelltide is not in %1.\n")
            .arg(native, QDir::toNativeSeparators(iniPath),
                 QDir::toNativeSeparators(binFolder + "/pelltide.ini.example"))
            .toUtf8();
    Run run = runEditor({QStringLiteral("--paths"), iniPath});
    QCOMPARE(run.out, expectedMissing);
    QCOMPARE(run.exitCode, 0);

    // An INI file that exists loses the note; an example beside it wins over the game's.
    QFile ini(iniPath);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    QFile example(folder.filePath(QStringLiteral("pelltide.ini.example")));
    QVERIFY(example.open(QIODevice::WriteOnly));
    example.close();
    run = runEditor({iniPath, QStringLiteral("--paths")});
    const QList<QByteArray> lines = run.out.split('\n');
    // Five report lines, plus the empty piece that split() leaves after the final newline.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(2), ("pelltide.ini: " + QDir::toNativeSeparators(iniPath)).toUtf8());
    QCOMPARE(lines.at(3),
             ("seed from:    " + QDir::toNativeSeparators(example.fileName())).toUtf8());
}

void CommandLineTest::runsWithoutDisplay() {
    // A build server has no display: reports still run, and the window says what it needs.
    Run run = runEditor({QStringLiteral("--paths")}, Platform::NoDisplay);
    QVERIFY(run.out.startsWith("executable:   "));
    QCOMPARE(run.exitCode, 0);
    // A build script's log gets only what the mode reports, not the toolkit's warnings.
    QCOMPARE(run.err, QByteArray());
    run = runEditor({QStringLiteral("--inspect"), QStringLiteral(PELLTIDE_TEST_DATA "/z7we.iso")},
                    Platform::NoDisplay);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());

    // No arguments means the window. The message is expected on standard output, and the code is 1
    // rather than 2 because the command line itself was fine.
    run = runEditor({}, Platform::NoDisplay);
    QCOMPARE(run.out, QByteArray("pelltide-settings: the settings window needs a display (DISPLAY "
                                 "or WAYLAND_DISPLAY is not set)\n"));
    QCOMPARE(run.exitCode, 1);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
