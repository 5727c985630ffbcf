// Start-up: from process start to the first frame of the settings window, loaded with the
// shipped example file, against a bare Qt window with one label (bench_bare_window, built
// without our libraries or SDL), measured in the same run.
//
// The editor is measured twice: at its first start ever, when it builds every page to find its
// window's size, and at a later start, when it finds the size the window was left at and builds
// the pages it does not open on after its first frame. Each is started as its own process, in
// turn, again and again. A generic Qt plugin (FirstFrameProbe) loaded into each through
// QT_QPA_GENERIC_PLUGINS reports the first painted frame and the peak memory so far, then ends
// the process; the time runs from the moment the process is started until that report arrives.
//
// Usage: bench_startup [runs]   (default 15; needs a display, see bench/startup.sh)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int defaultRuns = 15;
constexpr int childTimeoutMs = 30000;
// The editor may take at most this many times as long as the bare window.
constexpr double targetRatio = 1.5;

struct Sample {
    double milliseconds = 0;
    long peakKiB = 0;
};

// One child from start to its first frame; a negative time when it failed.
Sample runChild(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    QByteArray output;
    while (!output.contains('\n') && child.waitForReadyRead(childTimeoutMs))
        output += child.readAllStandardOutput();
    Sample sample{double(clock.nsecsElapsed()) / 1e6, 0};
    child.waitForFinished(childTimeoutMs);
    const QList<QByteArray> words = output.trimmed().split(' ');
    if (words.size() != 2 || words.first() != "frame")
        return {-1, 0};
    sample.peakKiB = words.last().toLong();
    return sample;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A program as the benchmark starts it, and what its runs measured.
struct Contender {
    const char* name;
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
    QList<double> times;
    long peakKiB = 0;
};

// The editor's own settings (its window's size and place) in `folder`.
QProcessEnvironment withSettingsIn(QProcessEnvironment environment, const QString& folder) {
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
    return environment;
}

int runDriver(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : defaultRuns;
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString editorProgram = programs.filePath(QStringLiteral("pelltide-settings"));
    const QString bareProgram = programs.filePath(QStringLiteral("bench_bare_window"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                       QStringLiteral(PELLTIDE_BENCH_PLUGIN_PATH));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("firstframe"));

    QTemporaryDir folder;
    const QString iniPath = folder.filePath(QStringLiteral("pelltide.ini"));
    if (!QFile::copy(QStringLiteral(PELLTIDE_EXAMPLE_INI), iniPath)) {
        std::fprintf(stderr, "cannot copy the example file\n");
        return 1;
    }
    // A first start finds no settings of the editor's own; every later one finds the window's
    // size, which the editor keeps when its window closes. The probe closes the window of one
    // start to have it kept.
    const QString firstSettings = folder.filePath(QStringLiteral("first-start"));
    const QString laterSettings = folder.filePath(QStringLiteral("later-start"));
    QProcessEnvironment closing = withSettingsIn(environment, laterSettings);
    closing.insert(QStringLiteral("FIRST_FRAME_PROBE_CLOSE"), QStringLiteral("1"));
    if (runChild(editorProgram, {iniPath}, closing).milliseconds < 0) {
        std::fprintf(stderr, "the editor did not report a frame\n");
        return 1;
    }

    Contender bare{"bare window", bareProgram, {}, environment, {}, 0};
    Contender first{"editor, first start",
                    editorProgram,
                    {iniPath},
                    withSettingsIn(environment, firstSettings),
                    {},
                    0};
    Contender later{"editor, later start",
                    editorProgram,
                    {iniPath},
                    withSettingsIn(environment, laterSettings),
                    {},
                    0};
    QList<Contender*> order{&bare, &first, &later};
    for (int run = 0; run < runs; ++run) {
        // Each goes first in turn, so none always inherits the others' warm caches.
        std::rotate(order.begin(), order.begin() + 1, order.end());
        for (Contender* contender : std::as_const(order)) {
            const Sample sample =
                runChild(contender->program, contender->arguments, contender->environment);
            if (sample.milliseconds < 0) {
                std::fprintf(stderr, "the %s did not report a frame\n", contender->name);
                return 1;
            }
            contender->times.append(sample.milliseconds);
            contender->peakKiB = std::max(contender->peakKiB, sample.peakKiB);
        }
        std::printf("  run %2d  bare window %7.1f ms  first start %7.1f ms  later start %7.1f ms\n",
                    run + 1, bare.times.last(), first.times.last(), later.times.last());
    }

    const double bareTime = median(bare.times);
    std::printf("== start to first frame, median of %d runs\n", runs);
    std::printf("bare window %.1f ms, %.1f MiB at its first frame\n", bareTime,
                bare.peakKiB / 1024.0);
    for (const Contender* editor : {&first, &later}) {
        const double time = median(editor->times);
        std::printf("%s %.1f ms, %.1f MiB at its first frame: ratio %.2f\n", editor->name, time,
                    editor->peakKiB / 1024.0, time / bareTime);
    }
    // Every start but the very first finds the window's size; that is the one players feel.
    const double ratio = median(later.times) / bareTime;
    std::printf("later start against the bare window: %.2f (target <= %.1f: %s)\n", ratio,
                targetRatio, ratio <= targetRatio ? "met" : "MISSED");
    return ratio <= targetRatio ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return runDriver(argc, argv);
}
