// Loading pelltide.ini, editing 60 keys and saving it, against the floor (reading and writing
// the same bytes without parsing) and the peer (QSettings in INI format doing the same load,
// edits and write), measured in one run, interleaved. Prints both ratios of the medians at
// the end.

#include "MedianRun.h"
#include "settings/IniDocument.h"
#include "settings/IniDocumentLines.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// A lower bound, not an exact count: lines are added three or four at a time, so the file ends at
// 20,001.
constexpr int targetLines = 20000;

// About 1 MiB in 20,000 lines, as a long-kept file looks: sections of prose comments, active
// keys with numbers, names and paths, switched-off keys, blank lines.
QByteArray realisticIniFile() {
    const char* const prose[] = {
        "; Internal render resolution as a multiple of 448 rows. Unset follows the window.",
        "; Frame rate cap in Hz, 0 for unlimited; the game paces itself to the display otherwise.",
        "; Keyboard bindings use SDL scancode names, controller ones SDL button names.",
        "; Where saves, texture packs and texture dumps live. Unset: %APPDATA%/Pelltide"};
    const char* const values[] = {
        "1",      "0.95",         "C:/Users/Player/Games/Pelltide/Pelltide (USA) (Rev 1).iso",
        "vulkan", "\"hd pitch\"", "100",
        "'16'",   "Left Shift",   "D:/Pelltide/texture packs/hd pitch/stadium"};
    QByteArray file = "; Pelltide configuration, kept by hand and by pelltide-settings\n\n";
    int lines = 2;
    for (int section = 0; lines < targetLines; ++section) {
        // Headers end in CRLF and the other lines in LF, so a parser meets both line endings in
        // one file.
        file += "[section_" + QByteArray::number(section) + "]\r\n";
        ++lines;
        // A full section is 103 lines: its header, 33 rows of three, and a blank line after rows
        // 0, 11 and 22. The suffix adds the running line count to the row, so no two rows share a
        // key name: the first is setting_0_3, the next setting_0_8.
        for (int row = 0; row < 33 && lines < targetLines; ++row, lines += 3) {
            const QByteArray suffix =
                QByteArray::number(section) + '_' + QByteArray::number(row + lines);
            file += QByteArray(prose[row % 4]) + '\n';
            file += "setting_" + suffix + " = " + values[row % 9] + '\n';
            file += (row % 3 ? "# unused_setting_" : "#unused_setting_") + suffix + "=" +
                    values[(row + 3) % 9] + (row % 11 ? "\n" : "\n\n");
            lines += row % 11 ? 0 : 1;
        }
    }
    return file;
}

struct Edit {
    QString section;
    QString key;
    QString value;
};

// 20 active keys changed, 20 switched-off keys switched on, 20 new keys (15 spread over
// existing sections, 5 in a new one).
QList<Edit> editsFor(const IniDocument& document) {
    QList<Edit> edits;
    QList<Edit> switchedOff;
    const QList<IniLine>& lines = IniDocumentLines::of(document);
    // Starts lie about 950 lines apart, which gives each step keys of its own. Dividing by 21 puts
    // the last start at 19/21 of the lines; both scans rely on meeting an active key and then a
    // switched-off one before the lines run out, as the rows of realisticIniFile provide.
    for (int step = 0; step < 20; ++step) {
        qsizetype active = step * lines.size() / 21;
        while (!lines[active].isKey || lines[active].switchedOff)
            ++active;
        edits.append({lines[active].section, lines[active].keyText, "2"});
        qsizetype off = active;
        while (!lines[off].switchedOff)
            ++off;
        switchedOff.append({lines[off].section, lines[off].keyText, "on"});
    }
    edits += switchedOff;
    for (int i = 0; i < 20; ++i) {
        // The first 15 go to section_0, section_13 and so on up to section_182, which exist
        // because the file runs to section_194.
        const QString section = i < 15 ? QStringLiteral("section_%1").arg(i * 13) : "extra";
        edits.append({section, QStringLiteral("new_key_%1").arg(i), QString::number(i)});
    }
    return edits;
}

// Members are initialised in the order they are declared, so folder has to stay ahead of source,
// whose path lies inside it. The folder is deleted along with the fixture.
struct Fixture {
    QTemporaryDir folder;
    QByteArray bytes = realisticIniFile();
    QList<Edit> edits;
    QString source = folder.filePath("source.ini");
    int copies = 0;

    Fixture() {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(source));
        IniDocument document;
        document.parse(bytes);
        edits = editsFor(document);
    }
    // A fresh copy for each run, so that every run starts from the same file and no cache
    // keyed by path (QSettings keeps one) can carry anything over.
    QString freshCopy() {
        // QFile::copy refuses to overwrite a file, so the counter moves on before each name is
        // made: run1.ini, run2.ini and so on.
        const QString copy = folder.filePath(QStringLiteral("run%1.ini").arg(++copies));
        if (!QFile::copy(source, copy))
            qFatal("cannot copy to %s", qPrintable(copy));
        return copy;
    }
};

// Built on the first call and shared until the process exits. main makes that call before the
// benchmarks run, which keeps the set-up out of the timings.
Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// Times only work, which returns false on failure; copying and deleting happen while the clock is
// stopped. Objects local to work are destroyed before it returns, so their clean-up is timed too.
template <typename Work> void runOnFreshCopies(benchmark::State& state, Work work) {
    Fixture& data = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = data.freshCopy();
        state.ResumeTiming();
        if (!work(path, data.edits))
            state.SkipWithError("run failed");
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * data.bytes.size());
}

void readAndWriteBytes(benchmark::State& state) {
    runOnFreshCopies(state, [](const QString& path, const QList<Edit>&) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = in.readAll();
        in.close();
        // QSaveFile writes to a temporary file and replaces path only in commit, so the floor
        // includes the cost of that replacement.
        QSaveFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    });
}

void loadEditSave(benchmark::State& state) {
    runOnFreshCopies(state, [](const QString& path, const QList<Edit>& edits) {
        IniDocument document;
        if (!document.load(path))
            return false;
        for (const Edit& edit : edits)
            document.setValue(edit.key, edit.value, edit.section);
        return document.save(path);
    });
}

void qsettingsLoadEditSync(benchmark::State& state) {
    runOnFreshCopies(state, [](const QString& path, const QList<Edit>& edits) {
        QSettings settings(path, QSettings::IniFormat);
        for (const Edit& edit : edits)
            settings.setValue(edit.section + u'/' + edit.key, edit.value);
        // setValue returns no result and may leave the edits in memory; sync writes them out, so
        // status is read after it to catch a failed write.
        settings.sync();
        return settings.status() == QSettings::NoError;
    });
}

// The names given here are the keys main looks up. Repetitions makes the library report a median,
// without which ReportRuns would have nothing to keep.
BENCHMARK(readAndWriteBytes)
    ->Name("floor")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7);
BENCHMARK(loadEditSave)->Name("ours")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);
BENCHMARK(qsettingsLoadEditSync)
    ->Name("peer")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    initializeInterleaved(argc, argv);
    const Fixture& data = fixture();
    std::printf("file: %lld bytes, %lld lines, %lld edits\n", qlonglong(data.bytes.size()),
                qlonglong(data.bytes.count('\n')), qlonglong(data.edits.size()));
    const Medians medians = runKeepingMedians();
    // A filter on the command line can leave a case out, and at would throw on the absent name.
    if (medians.count("ours") && medians.count("floor"))
        std::printf("ours/floor: %.2f\n", medians.at("ours") / medians.at("floor"));
    if (medians.count("ours") && medians.count("peer"))
        std::printf("ours/peer: %.2f (target at most 1.00)\n",
                    medians.at("ours") / medians.at("peer"));
    return 0;
}
