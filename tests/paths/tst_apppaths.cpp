/*
 * Checks the path lookups and path cleaning of AppPaths, and the reading of DMI files behind
 * isSteamDeck(). File lookups run in temporary folders filled by writeFile(), while path cleaning
 * is tested on plain strings from data tables. A path lookup that finds nothing returns an empty
 * QString, and readDmiIdentity() an empty optional. Two tests change state that the whole process
 * shares, the current directory and APPDATA, and put it back at their end for the tests that
 * follow.
 */
#include "paths/AppPaths.h"
#include "paths/BiosIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates missing parent folders, so a nested name such as files/common.ini works, and replaces a
// file that is already there. Without bytes the file is empty, which is enough where a test looks
// at names. A failed QVERIFY2 marks the test as failed but returns from this helper alone, so the
// caller goes on.
void writeFile(const QString& path, const QByteArray& bytes = {}) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

} // namespace

class AppPathsTest : public QObject {
    Q_OBJECT

private slots:
    void gameFolderIsTheExecutablesFolder();
    void seedExamplePrefersTheIniFolder();
    void seedExampleForRelativeIniPath();
    void gameExecutable();
    void gameData_data();
    void gameData();
    void discImageNames_data();
    void discImageNames();
    void resolvesGamePaths_data();
    void resolvesGamePaths();
    void userFolder_data();
    void userFolder();
    void defaultUserFolderFollowsAppData();
    void readsDmiIdentity_data();
    void readsDmiIdentity();
    void recognisesSteamDeck_data();
    void recognisesSteamDeck();
};

void AppPathsTest::gameFolderIsTheExecutablesFolder() {
    const QString folder = AppPaths::gameFolder();
    QCOMPARE(folder, QDir::fromNativeSeparators(QCoreApplication::applicationDirPath()));
    // Paths are built by adding a slash and a name, as in the next check, so the folder must not
    // end in one.
    QVERIFY(!folder.endsWith('/'));
    QCOMPARE(AppPaths::defaultIniPath(), folder + "/pelltide.ini");
}

void AppPathsTest::seedExamplePrefersTheIniFolder() {
    QTemporaryDir iniFolder;
    QTemporaryDir gameFolder;
    const QString iniPath = iniFolder.filePath("pelltide.ini");

    QCOMPARE(AppPaths::findSeedExample(iniPath, gameFolder.path()), QString());

    // The game folder gets its example first, to show the fallback before the copy beside the INI
    // file takes over.
    writeFile(gameFolder.filePath("pelltide.ini.example"));
    QCOMPARE(AppPaths::findSeedExample(iniPath, gameFolder.path()),
             gameFolder.filePath("pelltide.ini.example"));

    writeFile(iniFolder.filePath("pelltide.ini.example"));
    QCOMPARE(AppPaths::findSeedExample(iniPath, gameFolder.path()),
             iniFolder.filePath("pelltide.ini.example"));

    // With the default INI path both candidates are the game folder.
    QCOMPARE(AppPaths::findSeedExample(gameFolder.filePath("pelltide.ini"), gameFolder.path()),
             gameFolder.filePath("pelltide.ini.example"));
    // An empty game folder leaves the INI file's folder as the one place to look.
    QCOMPARE(AppPaths::findSeedExample(iniPath, QString()),
             iniFolder.filePath("pelltide.ini.example"));
}

void AppPathsTest::seedExampleForRelativeIniPath() {
    QTemporaryDir workFolder;
    QTemporaryDir gameFolder;
    writeFile(gameFolder.filePath("pelltide.ini.example"));
    const QString previous = QDir::currentPath();
    // A bare file name has the current directory as its folder, so the test has to move there.
    QVERIFY(QDir::setCurrent(workFolder.path()));

    QCOMPARE(AppPaths::findSeedExample("pelltide.ini", gameFolder.path()),
             gameFolder.filePath("pelltide.ini.example"));
    writeFile(workFolder.filePath("pelltide.ini.example"));
    // QFileInfo compares canonical paths, so a relative result equals an absolute one that names
    // the same file.
    QCOMPARE(QFileInfo(AppPaths::findSeedExample("pelltide.ini", gameFolder.path())),
             QFileInfo(workFolder.filePath("pelltide.ini.example")));

    // Leaves the folder before workFolder is destroyed and its directory removed.
    QVERIFY(QDir::setCurrent(previous));
}

void AppPathsTest::gameExecutable() {
    QTemporaryDir folder;
    const QString path = folder.filePath(AppPaths::gameExecutableName);
    QString error;

    QCOMPARE(AppPaths::findGameExecutable(folder.path(), &error), QString());
    QCOMPARE(error,
             QStringLiteral("%1 is not in %2.")
                 .arg(AppPaths::gameExecutableName, QDir::toNativeSeparators(folder.path())));

    // A folder wearing the executable's name cannot be started.
    QVERIFY(QDir().mkdir(path));
    QCOMPARE(AppPaths::findGameExecutable(folder.path(), &error), QString());
    QVERIFY(error.endsWith(" is not in " + QDir::toNativeSeparators(folder.path()) + "."));
    QVERIFY(QDir().rmdir(path));

    writeFile(path);
    // The file exists but has no execute bit, so the message changes from missing to not
    // executable.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(AppPaths::findGameExecutable(folder.path(), &error), QString());
    QCOMPARE(error, QStringLiteral("%1 is not executable.").arg(QDir::toNativeSeparators(path)));

    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Drops the message of the last failure, so that the check below shows that success writes
    // none.
    error.clear();
    QCOMPARE(AppPaths::findGameExecutable(folder.path(), &error), path);
    QVERIFY(error.isEmpty());
    QCOMPARE(AppPaths::findGameExecutable(folder.path()), path);
}

void AppPathsTest::gameData_data() {
    QTest::addColumn<QStringList>("files");
    // Relative to the temporary folder; empty means that nothing may be found.
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty folder") << QStringList{} << QString();
    QTest::newRow("extracted game") << QStringList{"files/common.ini"} << QString("files");
    QTest::newRow("extracted game wins over an image")
        << QStringList{"a.iso", "files/common.ini"} << QString("files");
    // The files folder counts when it holds common.ini; with other.bin alone the search goes on to
    // the image.
    QTest::newRow("files folder without marker")
        << QStringList{"files/other.bin", "game.gcz"} << QString("game.gcz");
    // The choice goes by name: A.rvz comes before b.iso and c.ciso although it is written second.
    QTest::newRow("first image ignoring case")
        << QStringList{"b.iso", "A.rvz", "c.ciso"} << QString("A.rvz");
    QTest::newRow("hidden image only") << QStringList{".hidden.iso"} << QString();
    QTest::newRow("hidden image skipped") << QStringList{".a.iso", "b.gcm"} << QString("b.gcm");
    QTest::newRow("other files ignored")
        << QStringList{"readme.txt", "game.iso.txt", "disc.nkit"} << QString("disc.nkit");
    // Here writeFile() makes image.iso a folder to hold inner.bin, and a folder is not taken for
    // an image.
    QTest::newRow("folder named like an image") << QStringList{"image.iso/inner.bin"} << QString();
}

void AppPathsTest::gameData() {
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    for (const QString& file : files)
        writeFile(folder.filePath(file));
    QCOMPARE(AppPaths::findGameData(folder.path()),
             expected.isEmpty() ? QString() : folder.path() + "/" + expected);
}

void AppPathsTest::discImageNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("iso") << "game.iso" << true;
    QTest::newRow("upper case") << "game.ISO" << true;
    QTest::newRow("gcm") << "game.gcm" << true;
    QTest::newRow("ciso") << "game.Ciso" << true;
    QTest::newRow("gcz") << "game.gcz" << true;
    QTest::newRow("rvz") << "game.rvz" << true;
    QTest::newRow("wia") << "game.wia" << true;
    QTest::newRow("nkit") << "game.nkit" << true;
    // At least one character has to stand before the extension, so .iso is refused and a.iso
    // accepted.
    QTest::newRow("bare extension") << ".iso" << false;
    QTest::newRow("one more character") << "a.iso" << true;
    QTest::newRow("extension in the middle") << "game.iso.txt" << false;
    QTest::newRow("no dot") << "gameiso" << false;
    QTest::newRow("empty") << "" << false;
}

void AppPathsTest::discImageNames() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(AppPaths::looksLikeDiscImageName(name), accepted);
}

void AppPathsTest::resolvesGamePaths_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // Relative values start from the game folder, not from the current directory.
    const QString game = AppPaths::gameFolder();
    // Empty and blank values stay empty instead of turning into the game folder, so an unset path
    // can still be told from a set one.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blank") << "  \t"
                           << "";
    QTest::newRow("relative") << "packs/hd" << game + "/packs/hd";
    QTest::newRow("trimmed") << "  packs  " << game + "/packs";
    // With a game folder of /opt/game this gives /opt/data/disc/x: the dot and the double slash
    // go, and the two dots climb out of the game folder.
    QTest::newRow("dot dot") << "../data/./disc//x" << QDir::cleanPath(game + "/../data/disc/x");
    QTest::newRow("absolute") << "/srv/games/disc.iso"
                              << "/srv/games/disc.iso";
    QTest::newRow("absolute unclean") << "/srv//games/../disc.iso/"
                                      << "/srv/disc.iso";
}

void AppPathsTest::resolvesGamePaths() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(AppPaths::resolveGamePath(value), expected);
}

void AppPathsTest::userFolder_data() {
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("expected");

    QTest::newRow("as given") << "/home/p/Pelltide"
                              << "/home/p/Pelltide";
    QTest::newRow("trailing separators") << " /home/p/Pelltide/// "
                                         << "/home/p/Pelltide";
    // Stripping has to stop here: without its slash the root would become an empty string, which
    // userFolder() answers with the default folder.
    QTest::newRow("root stays") << "/"
                                << "/";
    // Unlike resolveGamePath(), this does not tie a relative folder to the game folder.
    QTest::newRow("relative kept") << "saves/"
                                   << "saves";
}

void AppPathsTest::userFolder() {
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    QCOMPARE(AppPaths::userFolder(configured), expected);
    QCOMPARE(AppPaths::modsFolder(expected, "textures"), expected + "/mods/textures");
}

void AppPathsTest::defaultUserFolderFollowsAppData() {
    const QByteArray previous = qgetenv("APPDATA");
    // Kept apart from the value, since qgetenv() returns an empty array for an unset variable as
    // well as for an empty one.
    const bool wasSet = qEnvironmentVariableIsSet("APPDATA");

    qputenv("APPDATA", "/tmp/roaming");
    QCOMPARE(AppPaths::userFolder(QString()), QStringLiteral("/tmp/roaming/Pelltide"));

    // Without APPDATA the folder goes with the user's data, never to the root of the drive.
    qunsetenv("APPDATA");
    // Blanks alone count as no configured folder, like the empty string above.
    const QString folder = AppPaths::userFolder("  ");
    QVERIFY(folder.endsWith("/Pelltide"));
    // The check before this one would accept a bare /Pelltide too, which is what an empty base
    // folder would give.
    QVERIFY2(folder != "/Pelltide", qPrintable(folder));
    QCOMPARE(folder,
             QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Pelltide");

    // If the variable was not set before, the qunsetenv() above has already restored that.
    if (wasSet)
        qputenv("APPDATA", previous);
}

void AppPathsTest::readsDmiIdentity_data() {
    QTest::addColumn<QByteArray>("vendor");
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<bool>("readable");

    QTest::newRow("kernel style with newline")
        << QByteArray("Valve\n") << QByteArray("Jupiter\n") << true;
    QTest::newRow("no newline") << QByteArray("Valve") << QByteArray("Galileo") << true;
    // This file and the one in the next row are both 64 bytes long. 63 letters and a newline are
    // read, 64 letters are refused, so the limit applies to the text without its newline.
    QTest::newRow("63 bytes fit") << QByteArray(63, 'v') + '\n' << QByteArray("x") << true;
    QTest::newRow("64 bytes do not fit") << QByteArray(64, 'v') << QByteArray("x") << false;
}

void AppPathsTest::readsDmiIdentity() {
    QFETCH(QByteArray, vendor);
    QFETCH(QByteArray, product);
    QFETCH(bool, readable);

    QTemporaryDir folder;
    writeFile(folder.filePath("sys_vendor"), vendor);
    writeFile(folder.filePath("product_name"), product);
    const std::optional<BiosIdentity> identity = readDmiIdentity(folder.path());
    QCOMPARE(identity.has_value(), readable);
    if (readable) {
        QCOMPARE(identity->manufacturer, vendor.endsWith('\n') ? vendor.chopped(1) : vendor);
        QCOMPARE(identity->productName, product.endsWith('\n') ? product.chopped(1) : product);
    }

    // Both files are needed: with one gone the result is empty, not an identity with half its
    // fields.
    QVERIFY(QFile::remove(folder.filePath("product_name")));
    QVERIFY(!readDmiIdentity(folder.path()).has_value());
}

void AppPathsTest::recognisesSteamDeck_data() {
    QTest::addColumn<QByteArray>("manufacturer");
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<bool>("deck");

    QTest::newRow("LCD model") << QByteArray("Valve") << QByteArray("Jupiter") << true;
    QTest::newRow("OLED model") << QByteArray("Valve") << QByteArray("Galileo") << true;
    QTest::newRow("case matters") << QByteArray("valve") << QByteArray("Jupiter") << false;
    QTest::newRow("other Valve product") << QByteArray("Valve") << QByteArray("Index") << false;
    // The comparison trims nothing, so the kernel's newline has to be gone before, which
    // readDmiIdentity() sees to.
    QTest::newRow("trailing space") << QByteArray("Valve ") << QByteArray("Jupiter") << false;
    QTest::newRow("other vendor") << QByteArray("LENOVO") << QByteArray("Jupiter") << false;
}

void AppPathsTest::recognisesSteamDeck() {
    QFETCH(QByteArray, manufacturer);
    QFETCH(QByteArray, product);
    QFETCH(bool, deck);
    QCOMPARE(isSteamDeckIdentity({manufacturer, product}), deck);
    // The real answer is asked once and then stays put for the run.
    QCOMPARE(AppPaths::isSteamDeck(), AppPaths::isSteamDeck());
}

// No GUI is needed, but an application object is: applicationDirPath() depends on one.
QTEST_GUILESS_MAIN(AppPathsTest)
#include "tst_apppaths.moc"
