// Start-up: from process start to the first frame of the settings window, loaded with the
// shipped example file, against a minimal Qt window with one label, measured in the same run.
//
// One binary plays both parts. Run without arguments it is the driver: it starts itself as a
// child again and again, alternating the editor and the label, and times each child from the
// moment it is started until it reports its first frame. As a child it goes through the
// editor's real start-up (runApplication, as main does) or builds the label window; a probe
// installed when the application object is created reports the first painted frame and the
// peak memory so far, then ends the process.
//
// Usage: bench_startup [runs]   (default 15; needs a display, see bench/startup.sh)

#include "app/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int defaultRuns = 15;
constexpr int childTimeoutMs = 30000;
// The editor may take at most this many times as long as the label window.
constexpr double targetRatio = 3.0;

const char childRole[] = "--bench-child";

// Peak resident memory of this process so far, in KiB.
long peakMemoryKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Reports the first frame the application paints: once a top-level window has painted, the
// frame is handed to the window system on the same turn of the event loop, so the report is
// queued behind it.
class FirstFrameProbe : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && widget && widget->isWindow() && !reported) {
            reported = true;
            QTimer::singleShot(0, [] {
                std::printf("frame %ld\n", peakMemoryKiB());
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool reported = false;
};

bool isChild = false;

void installProbe() {
    if (isChild)
        qApp->installEventFilter(new FirstFrameProbe);
}
Q_COREAPP_STARTUP_FUNCTION(installProbe)

int runLabelWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Pelltide Settings"));
    label.show();
    return QApplication::exec();
}

struct Sample {
    double milliseconds = 0;
    long peakKiB = 0;
};

// One child from start to its first frame; a negative time when it failed.
Sample runChild(const QString& self, const QStringList& arguments) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(self, arguments);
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
    const QString self = QCoreApplication::applicationFilePath();

    QTemporaryDir folder;
    const QString iniPath = folder.filePath(QStringLiteral("pelltide.ini"));
    if (!QFile::copy(QStringLiteral(PELLTIDE_EXAMPLE_INI), iniPath)) {
        std::fprintf(stderr, "cannot copy the example file\n");
        return 1;
    }

    QList<double> editorTimes;
    QList<double> labelTimes;
    long editorPeak = 0;
    long labelPeak = 0;
    for (int run = 0; run < runs; ++run) {
        // Alternate who goes first, so neither always inherits the other's warm caches.
        const bool editorFirst = run % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool editor = (turn == 0) == editorFirst;
            const Sample sample =
                editor ? runChild(self, {childRole, QStringLiteral("editor"), iniPath})
                       : runChild(self, {childRole, QStringLiteral("label")});
            if (sample.milliseconds < 0) {
                std::fprintf(stderr, "the %s child did not report a frame\n",
                             editor ? "editor" : "label");
                return 1;
            }
            (editor ? editorTimes : labelTimes).append(sample.milliseconds);
            long& peak = editor ? editorPeak : labelPeak;
            peak = std::max(peak, sample.peakKiB);
        }
        std::printf("  run %2d  editor %7.1f ms  label %7.1f ms\n", run + 1, editorTimes.last(),
                    labelTimes.last());
    }

    const double editor = median(editorTimes);
    const double label = median(labelTimes);
    const double ratio = editor / label;
    std::printf("== start to first frame, median of %d runs\n", runs);
    std::printf("editor %.1f ms, label window %.1f ms: ratio %.2f (target <= %.1f: %s)\n", editor,
                label, ratio, targetRatio, ratio <= targetRatio ? "met" : "MISSED");
    std::printf("peak memory at the first frame: editor %.1f MiB, label window %.1f MiB\n",
                editorPeak / 1024.0, labelPeak / 1024.0);
    return ratio <= targetRatio ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && qstrcmp(argv[1], childRole) == 0) {
        isChild = true;
        if (qstrcmp(argv[2], "label") == 0)
            return runLabelWindow(1, argv);
        // The editor's own start-up, as if started as "pelltide-settings <ini>".
        char* editorArguments[] = {argv[0], argc > 3 ? argv[3] : nullptr, nullptr};
        return runApplication(argc > 3 ? 2 : 1, editorArguments);
    }
    return runDriver(argc, argv);
}
