/*
 * Works out where the game, its settings and its data lie, starting from the running executable's
 * folder. defaultIniPath and resolveGamePath build on gameFolder and don't check that their result
 * exists. The find functions take their folders as arguments, look on the disk and return an empty
 * string when nothing fits. Only the Steam Deck answer is kept between calls.
 */
#include "paths/AppPaths.h"

#include "paths/BiosIdentity.h"
#include "paths/GameDataLayout.h"
#include "paths/UserDataBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>

namespace AppPaths {

#ifdef Q_OS_WIN
const QString gameExecutableName = QStringLiteral("pelltide.exe");
#else
const QString gameExecutableName = QStringLiteral("pelltide");
#endif

namespace {

const QString iniFileName = QStringLiteral("pelltide.ini");
const QString exampleFileName = QStringLiteral("pelltide.ini.example");

// Stops at one character, so the root "/" stays while "/opt/game//" becomes "/opt/game".
QString withoutTrailingSlashes(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

QString gameFolder() {
    return withoutTrailingSlashes(
        QDir::fromNativeSeparators(QCoreApplication::applicationDirPath()));
}

QString defaultIniPath() {
    return gameFolder() + QLatin1Char('/') + iniFileName;
}

// The example beside the INI file wins over the one in the game folder. When both folders are the
// same it is looked up once.
QString findSeedExample(const QString& iniPath, const QString& gameFolder) {
    QStringList candidates;
    const QString iniFolder = QFileInfo(iniPath).absolutePath();
    if (!iniFolder.isEmpty())
        candidates << iniFolder;
    if (!gameFolder.isEmpty() && !candidates.contains(gameFolder))
        candidates << gameFolder;
    for (const QString& folder : candidates) {
        const QString example = folder + QLatin1Char('/') + exampleFileName;
        if (QFileInfo::exists(example))
            return example;
    }
    return QString();
}

QString findGameExecutable(const QString& gameFolder, QString* error) {
    const QString path = gameFolder + QLatin1Char('/') + gameExecutableName;
    const QFileInfo info(path);
    // A folder that happens to carry the executable's name cannot be started: treat it as
    // absent rather than hand it to the launcher.
    if (info.isFile() && info.isExecutable())
        return path;
    // Written only on failure, so callers go by the returned path and may pass null.
    if (error) {
        if (info.isFile())
            *error = QCoreApplication::translate("AppPaths", "%1 is not executable.")
                         .arg(QDir::toNativeSeparators(path));
        else
            *error = QCoreApplication::translate("AppPaths", "%1 is not in %2.")
                         .arg(gameExecutableName, QDir::toNativeSeparators(gameFolder));
    }
    return QString();
}

// An extraction wins over a disc image in the same folder. The result is therefore either its
// "files" folder or the path of an image file.
QString findGameData(const QString& folder) {
    if (GameDataLayout::holdsFilesFolder(folder))
        return GameDataLayout::filesFolderIn(folder);
    // Sorting makes the choice among several images predictable. Hidden files are listed too, but
    // names that start with a dot are skipped below.
    const QStringList names = QDir(folder).entryList(
        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (!name.startsWith(QLatin1Char('.')) && looksLikeDiscImageName(name))
            return folder + QLatin1Char('/') + name;
    }
    return QString();
}

bool looksLikeDiscImageName(const QString& name) {
    static const char* const extensions[] = {".iso", ".gcm", ".ciso", ".gcz",
                                             ".rvz", ".wia", ".nkit"};
    const QByteArray bytes = QFile::encodeName(name);
    for (const char* extension : extensions) {
        const QByteArrayView ending(extension);
        // Strictly longer, so a bare ".iso" is no image name while "Game.ISO" is.
        if (bytes.size() > ending.size() &&
            bytes.right(ending.size()).compare(ending, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString resolveGamePath(const QString& value) {
    const QString path = QDir::fromNativeSeparators(value.trimmed());
    // Without this an empty value would resolve to the game folder itself; callers can still tell
    // it was empty.
    if (path.isEmpty())
        return QString();
    // Absolute paths pass through; with the game in /opt/game, "../data" gives /opt/data.
    return QDir::cleanPath(QDir(gameFolder()).absoluteFilePath(path));
}

// A relative folder stays relative here, so callers resolve it first.
QString userFolder(const QString& configured) {
    QString folder = QDir::fromNativeSeparators(configured.trimmed());
    if (folder.isEmpty())
        folder = defaultUserDataBase() + QStringLiteral("/Pelltide");
    return withoutTrailingSlashes(folder);
}

QString modsFolder(const QString& base, const QString& kind) {
    return base + QStringLiteral("/mods/") + kind;
}

bool isSteamDeck() {
    // Asked once per run: the hardware does not change while the editor is open.
    static std::atomic<int> cached{-1};
    // -1 means not asked yet, 0 no and 1 yes. An unreadable identity is stored as no and isn't
    // read again.
    int answer = cached.load();
    if (answer < 0) {
        cached.store(0);
        const std::optional<BiosIdentity> identity = readBiosIdentity();
        answer = identity && isSteamDeckIdentity(*identity) ? 1 : 0;
        cached.store(answer);
    }
    return answer == 1;
}

} // namespace AppPaths
