#include "diagnostics/DiagnosticModes.h"
#include "diagnostics/LineDiff.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QFile>
#include <array>
#include <utility>

namespace {

// One value per kind of control, set through the window and expected back after a reload.
constexpr std::array<std::pair<const char*, const char*>, 10> checkedValues{{
    {"res_scale", "2.5"},
    {"aniso", "16"},
    {"key_a", "Q"},
    {"pad_deadzone", "0.25"},
    {"overlay", "menu"},
    {"aspect", "5:4"},
    {"fullscreen", "0"},
    {"textures", "packs/hd pitch"},
    {"texture_pack", "hd pitch"},
    {"texture_dump", "1"},
}};

const QString scratchName = QStringLiteral("pelltide-settings-selftest.ini");

// A file's lines as the difference compares them: split at line feeds only, so carriage
// returns stay visible, and a final line feed leaves an empty last piece. A file that cannot
// be read counts as empty.
QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QString()};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

int finish(QTextStream& out, int code) {
    out.flush();
    return code;
}

} // namespace

int runSelfTest(QTextStream& out, const QString& iniPath) {
    out << "pelltide-settings --selftest\n";
    out << "source: " << QDir::toNativeSeparators(iniPath) << '\n';

    MainWindow window;
    window.loadFile(iniPath);
    out << "\nbefore:\n";
    for (const auto& [key, value] : checkedValues)
        out << "  " << key << " = " << window.session().value(QLatin1String(key)) << '\n';

    for (const auto& [key, value] : checkedValues) {
        if (!window.session().setValue(QLatin1String(key), QLatin1String(value))) {
            out << "FAIL: no control for " << key << '\n';
            return finish(out, 1);
        }
    }

    const QString scratch = QDir(QDir::tempPath()).filePath(scratchName);
    QFile::remove(scratch);
    QString error;
    if (!window.session().saveTo(scratch, &error)) {
        out << "FAIL: save: " << error << '\n';
        return finish(out, 1);
    }
    out << "\nsaved:  " << QDir::toNativeSeparators(scratch) << '\n';

    MainWindow reloaded;
    reloaded.loadFile(scratch);
    out << "\nafter reload:\n";
    bool passed = true;
    for (const auto& [key, value] : checkedValues) {
        const QString readBack = reloaded.session().value(QLatin1String(key));
        const bool right = readBack == QLatin1String(value);
        passed = passed && right;
        out << "  " << key << " = " << readBack << (right ? "  ok" : "  WRONG") << '\n';
    }

    out << "\ndiff (source -> saved):\n";
    const QStringList difference = lineDifference(linesOf(iniPath), linesOf(scratch));
    for (const QString& line : difference)
        out << line << '\n';
    if (difference.isEmpty())
        out << "  (identical)\n";

    out << '\n' << (passed ? "PASS" : "FAIL") << '\n';
    return finish(out, passed ? 0 : 1);
}
