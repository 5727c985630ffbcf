// Opening the Advanced section, and switching to the Game tab with it open, for files whose
// unknown keys include one value a megabyte long, against the same files without that value,
// measured in one run, interleaved. Two sizes of file: a few unknown keys, and 5,000. Prints
// the ratio of the medians for each pair at the end; a long value should cost at most twice
// what the file costs without it.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM names another.

#include "MedianRun.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int fewKeys = 20;
constexpr int manyKeys = 5000;
constexpr qsizetype longValueSize = 1024 * 1024;
constexpr double targetRatio = 2.0;

// Unknown keys in a section of their own, some switched off; with `longValue` the middle key's
// value is a megabyte of text with no spaces, as a pasted blob would be.
QByteArray unknownKeysFile(int keys, bool longValue) {
    QByteArray file = "[display]\nmsaa = 4\n\n[mods]\n";
    for (int key = 0; key < keys; ++key) {
        const QByteArray name = "mod_setting_" + QByteArray::number(key);
        if (longValue && key == 1)
            file += name + " = " + QByteArray(longValueSize, 'x') + '\n';
        else if (key % 4 == 3)
            file += "# " + name + " = " + QByteArray::number(key) + '\n';
        else
            file += name + " = value " + QByteArray::number(key) + '\n';
    }
    return file;
}

// Lets the window lay itself out and paint what changed, as the event loop would.
void settle() {
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// One window per file, shown on the Game tab, kept for every run of its benchmarks.
class LoadedWindow {
public:
    explicit LoadedWindow(const QByteArray& bytes) {
        const QString path = folder.filePath(QStringLiteral("pelltide.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        window.loadFile(path);
        window.show();
        tabs = window.findChild<QTabWidget*>();
        toggle = window.findChild<QToolButton*>(QStringLiteral("advancedToggle"));
        const auto* table = window.findChild<QTableWidget*>(QStringLiteral("advancedTable"));
        if (!tabs || !toggle || !table)
            qFatal("the window has no tabs, Advanced toggle or table");
        showGameTab();
        // At the window's own size the open table is in view, so that every run paints it.
        toggle->setChecked(true);
        settle();
        if (table->visibleRegion().isEmpty())
            qFatal("the Advanced table is out of view");
        toggle->setChecked(false);
        settle();
    }

    void showGameTab() { tabs->setCurrentIndex(tabs->count() - 1); }
    void showFirstTab() { tabs->setCurrentIndex(0); }

    QTemporaryDir folder;
    MainWindow window;
    QTabWidget* tabs = nullptr;
    QToolButton* toggle = nullptr;
};

// Made on first use and closed before the application object goes.
std::map<std::pair<int, bool>, std::unique_ptr<LoadedWindow>> windows;

LoadedWindow& windowFor(int keys, bool longValue) {
    std::unique_ptr<LoadedWindow>& loaded = windows[{keys, longValue}];
    if (!loaded)
        loaded = std::make_unique<LoadedWindow>(unknownKeysFile(keys, longValue));
    return *loaded;
}

// state.range(0): unknown keys; state.range(1): 1 with the long value.
void openAdvanced(benchmark::State& state) {
    LoadedWindow& loaded = windowFor(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        loaded.toggle->setChecked(false);
        settle();
        state.ResumeTiming();
        loaded.toggle->setChecked(true);
        settle();
    }
}

void switchToGameTab(benchmark::State& state) {
    LoadedWindow& loaded = windowFor(int(state.range(0)), state.range(1) != 0);
    loaded.toggle->setChecked(true);
    for (auto _ : state) {
        state.PauseTiming();
        loaded.showFirstTab();
        settle();
        state.ResumeTiming();
        loaded.showGameTab();
        settle();
    }
}

void withFileSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"keys", "long"});
    for (const int keys : {fewKeys, manyKeys}) {
        for (const int longValue : {0, 1})
            benchmark->Args({keys, longValue});
    }
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
}

BENCHMARK(openAdvanced)->Apply(withFileSizes);
BENCHMARK(switchToGameTab)->Apply(withFileSizes);

// The name a case's median goes by: its function, then its arguments as withFileSizes names them.
std::string medianKey(const char* benchmark, int keys, bool longValue) {
    return std::string(benchmark) + "/keys:" + std::to_string(keys) +
           "/long:" + (longValue ? "1" : "0");
}

void printRatios(const Medians& medians) {
    for (const char* benchmark : {"openAdvanced", "switchToGameTab"}) {
        for (const int keys : {fewKeys, manyKeys}) {
            const auto withLong = medians.find(medianKey(benchmark, keys, true));
            const auto without = medians.find(medianKey(benchmark, keys, false));
            if (withLong == medians.end() || without == medians.end())
                continue;
            std::printf("%s, %d keys: with the 1 MB value / without: %.2f (target at most %.2f)\n",
                        benchmark, keys, withLong->second / without->second, targetRatio);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Keeps the window's geometry and any other per-user state out of the player's own store.
    QStandardPaths::setTestModeEnabled(true);
    initializeInterleaved(argc, argv);
    const Medians medians = runKeepingMedians();
    windows.clear();
    printRatios(medians);
    return 0;
}
