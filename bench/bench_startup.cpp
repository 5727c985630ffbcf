// Start-up: from process start to the first frame of the settings window, loaded with the
// shipped example file, against a bare Qt window with one label (bench_bare_window, built
// without our libraries or SDL), measured in the same run.
//
// Both are started as their own processes, alternating, again and again. A generic Qt plugin
// (FirstFrameProbe) loaded into each through QT_QPA_GENERIC_PLUGINS reports the first painted
// frame and the peak memory so far, then ends the process; the time runs from the moment the
// process is started until that report arrives.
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

    QList<double> editorTimes;
    QList<double> bareTimes;
    long editorPeak = 0;
    long barePeak = 0;
    for (int run = 0; run < runs; ++run) {
        // Alternate who goes first, so neither always inherits the other's warm caches.
        const bool editorFirst = run % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool editor = (turn == 0) == editorFirst;
            const Sample sample = editor ? runChild(editorProgram, {iniPath}, environment)
                                         : runChild(bareProgram, {}, environment);
            if (sample.milliseconds < 0) {
                std::fprintf(stderr, "the %s child did not report a frame\n",
                             editor ? "editor" : "bare window");
                return 1;
            }
            (editor ? editorTimes : bareTimes).append(sample.milliseconds);
            long& peak = editor ? editorPeak : barePeak;
            peak = std::max(peak, sample.peakKiB);
        }
        std::printf("  run %2d  editor %7.1f ms  bare window %7.1f ms\n", run + 1,
                    editorTimes.last(), bareTimes.last());
    }

    const double editor = median(editorTimes);
    const double bare = median(bareTimes);
    const double ratio = editor / bare;
    std::printf("== start to first frame, median of %d runs\n", runs);
    std::printf("editor %.1f ms, bare window %.1f ms: ratio %.2f (target <= %.1f: %s)\n", editor,
                bare, ratio, targetRatio, ratio <= targetRatio ? "met" : "MISSED");
    std::printf("peak memory at the first frame: editor %.1f MiB, bare window %.1f MiB\n",
                editorPeak / 1024.0, barePeak / 1024.0);
    return ratio <= targetRatio ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return runDriver(argc, argv);
}
