/*
 * Checks the texture settings of the main window: the list of installed packs, the choice of one,
 * the switches for packs and dumps, and the buttons that open their folders. Before each test
 * init() works out new folder paths, the test puts packs there, and openWindow() then writes an
 * INI file that points to the user folder and loads it. Packs may lie in the user folder, beside
 * the game or in a folder the file names. Opened folders arrive in `opened` through a URL handler,
 * so no file manager starts. cleanup() removes the window before the files beside the game.
 */
#include "diagnostics/DialogAnswerer.h"
#include "paths/AppPaths.h"
#include "ui/GameFolderFixtures.h"
#include "ui/GameTabWidgets.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

const QString noPacksNote =
    QStringLiteral("No packs yet. Each pack goes in a folder of its own in the textures folder.");

// Creates an empty file along with its parent folders. The result of mkpath() is not looked at,
// because open() fails if the folder is missing.
bool touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// `count` textures, with a mipmap level and a file that is no texture beside them.
bool makePack(const QString& folder, int count) {
    // With a count of 2 the folder holds tex1_0.png, tex1_1.png, tex1_0_mip1.png and readme.txt,
    // and the window must report 2 textures, not 4.
    for (int i = 0; i < count; ++i) {
        if (!touch(folder + QStringLiteral("/tex1_%1.png").arg(i)))
            return false;
    }
    return touch(folder + QStringLiteral("/tex1_0_mip1.png")) &&
           touch(folder + QStringLiteral("/readme.txt"));
}

bool writeIni(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QStringList itemTexts(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

} // namespace

class TexturePacksTest : public QObject {
    Q_OBJECT

public slots:
    // Stands in for the file manager.
    void openUrl(const QUrl& url) { opened.append(url); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void listsPacks_data();
    void listsPacks();
    void aLinkCycleInAPackIsCountedOnce();
    void aChosenPackStaysChosen_data();
    void aChosenPackStaysChosen();
    void choosingAPackMarksTheWindow();
    void texturesSwitch_data();
    void texturesSwitch();
    void textureDumpSwitch_data();
    void textureDumpSwitch();
    void untickingGreysOutThePacks();
    void openFolderCreatesIt_data();
    void openFolderCreatesIt();
    void openFolderInTheDefaultUserFolder();
    void openFolderSaysWhenItCannot();
    void openFolderShowsThePathWhenNoFileManagerAnswers();
    void rescansWhenTheWindowIsActiveAgain();

private:
    // Opens a window on an INI file whose user folder is `user` and which holds `extra`.
    void openWindow(const QByteArray& extra = QByteArray());

    // Serves as HOME for the whole run, so it has to outlive the single tests, unlike `scratch`.
    QTemporaryDir home;
    // Replaced by init(), so one test's files stay on disk until the next test starts or the test
    // object goes.
    std::unique_ptr<QTemporaryDir> scratch;
    QString user;
    QString userPacks;
    QString gamePacks;
    BesideTheGame beside;
    QList<QUrl> opened;
    // Declared last and so destroyed first, before the folders it works with.
    std::unique_ptr<MainWindow> window;
};

void TexturePacksTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // HOME is redirected and APPDATA removed before any window exists, so the default user folder
    // falls inside the temporary home.
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("APPDATA");
    // The expected texts contain grouped numbers such as 1,234, which would look different under
    // another locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // QDesktopServices calls the handler by this name, so openUrl must remain a slot that takes
    // one QUrl.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
}

void TexturePacksTest::cleanupTestCase() {
    // The handler points to this object, which is about to be destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TexturePacksTest::init() {
    scratch = std::make_unique<QTemporaryDir>();
    // Only a path: the folder is not created here, and the tests for the folder buttons rely on it
    // being absent.
    user = scratch->filePath(QStringLiteral("user"));
    userPacks = AppPaths::modsFolder(user, QStringLiteral("textures"));
    // Names the folder to the helper before any test puts packs under gamePacks, so that cleanup()
    // can clear it.
    beside.path(QStringLiteral("mods"));
    gamePacks = AppPaths::modsFolder(AppPaths::gameFolder(), QStringLiteral("textures"));
    opened.clear();
}

void TexturePacksTest::cleanup() {
    window.reset();
    beside.clear();
}

// The lines in `extra` land in the [paths] section after USER_DIR. `user` is read at this point,
// so a test that wants another user folder must change it before the call.
void TexturePacksTest::openWindow(const QByteArray& extra) {
    const QString ini = scratch->filePath(QStringLiteral("pelltide.ini"));
    QVERIFY(writeIni(ini, "[paths]\nUSER_DIR = " + user.toUtf8() + "\n" + extra));
    window = std::make_unique<MainWindow>();
    window->loadFile(ini);
}

void TexturePacksTest::listsPacks_data() {
    // Each pack as "root/name=count" with root user, game or named (the folder `textures`
    // names); a name of "." puts the textures loose in the root.
    QTest::addColumn<QStringList>("packs");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("choices");

    QTest::newRow("none") << QStringList{} << noPacksNote << QStringList{};
    // A single pack leaves nothing to choose between, so it appears in the note and the list of
    // choices stays empty.
    QTest::newRow("one pack, one texture")
        << QStringList{"user/solo=1"} << "solo: 1 texture" << QStringList{};
    QTest::newRow("two packs") << QStringList{"user/beta=1", "user/alpha=2"} << QString()
                               << QStringList{"All packs", "alpha: 2 textures", "beta: 1 texture"};
    // Textures lying directly in the root are counted under the root folder's own name, here
    // "textures".
    QTest::newRow("loose textures are listed, never offered")
        << QStringList{"user/.=3", "user/solo=2"} << "solo: 2 textures\ntextures: 3 textures"
        << QStringList{};
    QTest::newRow("one pack beside the game and one in the user folder")
        << QStringList{"game/stadiums=2", "user/kits=1"} << QString()
        << QStringList{"All packs", "kits: 1 texture", "stadiums: 2 textures"};
    // The name is the same in both places, so there is still only one pack to choose. The note
    // gives the two folders separately.
    QTest::newRow("the same pack in both is one choice")
        << QStringList{"user/kits=2", "game/kits=3"} << "kits: 2 textures\nkits: 3 textures"
        << QStringList{};
    // The second name, balls, brings up the drop-down, where kits is a single entry with the sum 2
    // + 3 = 5.
    QTest::newRow("the same pack in both, counted together")
        << QStringList{"user/kits=2", "game/kits=3", "game/balls=1"} << QString()
        << QStringList{"All packs", "balls: 1 texture", "kits: 5 textures"};
    QTest::newRow("the folder the file names")
        << QStringList{"named/extra=1", "user/kits=1"} << QString()
        << QStringList{"All packs", "extra: 1 texture", "kits: 1 texture"};
    // Capitals sort before small letters, so B comes ahead of a.
    QTest::newRow("names ordered by case")
        << QStringList{"user/b=1", "user/B=1", "user/a=1"} << QString()
        << QStringList{"All packs", "B: 1 texture", "a: 1 texture", "b: 1 texture"};
    QTest::newRow("counts grouped by the locale")
        << QStringList{"user/big=1234"} << "big: 1,234 textures" << QStringList{};
}

void TexturePacksTest::listsPacks() {
    QFETCH(QStringList, packs);
    QFETCH(QString, note);
    QFETCH(QStringList, choices);

    const QString named = scratch->filePath(QStringLiteral("named"));
    for (const QString& pack : std::as_const(packs)) {
        // "user/kits=2" splits into place "user/kits", root "user", pack "kits" and count 2. For
        // "user/.=3" the folder ends in "/.", which is the root itself.
        const QString place = pack.section(QLatin1Char('='), 0, 0);
        const QString root = place.section(QLatin1Char('/'), 0, 0);
        const QString folder = root == QLatin1String("user")   ? userPacks
                               : root == QLatin1String("game") ? gamePacks
                                                               : named;
        QVERIFY(makePack(folder + QLatin1Char('/') + place.section(QLatin1Char('/'), 1),
                         pack.section(QLatin1Char('='), 1).toInt()));
    }
    // The file names this folder in every row, though it exists only in the row that puts a pack
    // there; a missing one must add nothing to the list.
    openWindow("textures = " + named.toUtf8() + "\n");

    QLabel* noteLabel = texturePacksNoteOf(*window);
    QComboBox* combo = texturePackComboOf(*window);
    // The window is never shown, so isVisible() would be false for everything. isHidden() tells
    // whether the widget itself was hidden, and for the drop-down that is its parent.
    QCOMPARE(noteLabel->isHidden(), note.isEmpty());
    QCOMPARE(combo->parentWidget()->isHidden(), choices.isEmpty());
    if (!note.isEmpty())
        QCOMPARE(noteLabel->text(), note);
    if (!choices.isEmpty()) {
        QCOMPARE(itemTexts(combo), choices);
        QCOMPARE(combo->currentIndex(), 0);
        // "All packs" carries empty data, the same as an unset texture_pack.
        QVERIFY(combo->itemData(0).toString().isEmpty());
    }
    // Pack names are folder names, so any markup in one has to appear as it is written.
    QCOMPARE(noteLabel->textFormat(), Qt::PlainText);
    // Scanning for packs must not count as a change to the settings.
    QCOMPARE(window->windowTitle(), "Pelltide Settings");
}

void TexturePacksTest::aLinkCycleInAPackIsCountedOnce() {
    const QString pack = userPacks + QStringLiteral("/kits");
    // Prefix and extension are matched whatever their case, so this file counts. Together with
    // tex1_away.dds it makes the 2 expected below; the mipmap level is left out.
    QVERIFY(touch(pack + QStringLiteral("/TEX1_HOME.PNG")));
    QVERIFY(touch(pack + QStringLiteral("/away/tex1_away.dds")));
    QVERIFY(touch(pack + QStringLiteral("/away/tex1_away_mip1.dds")));
    // The link inside away leads back to the pack, so a scan that followed it without remembering
    // where it had been would meet the same textures again.
    QVERIFY(QFile::link(pack, pack + QStringLiteral("/away/back")));
    openWindow();
    QCOMPARE(texturePacksNoteOf(*window)->text(), "kits: 2 textures");
}

void TexturePacksTest::aChosenPackStaysChosen_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("current");

    QTest::newRow("an installed pack")
        << "kits" << QStringList{"All packs", "kits: 2 textures"} << "kits: 2 textures";
    // The missing pack gets an entry of its own, so that the file's value is neither lost nor
    // shown as "All packs".
    QTest::newRow("a pack that is not installed")
        << "stadiums" << QStringList{"All packs", "kits: 2 textures", "stadiums (not found)"}
        << "stadiums (not found)";
}

void TexturePacksTest::aChosenPackStaysChosen() {
    QFETCH(QString, value);
    QFETCH(QStringList, choices);
    QFETCH(QString, current);

    QVERIFY(makePack(userPacks + QStringLiteral("/kits"), 2));
    openWindow("texture_pack = " + value.toUtf8() + "\n");
    QComboBox* combo = texturePackComboOf(*window);
    // One installed pack would normally give only a note, but a value in the file brings up the
    // drop-down, because otherwise it could not be seen or cleared.
    QVERIFY(!combo->parentWidget()->isHidden());
    QVERIFY(texturePacksNoteOf(*window)->isHidden());
    QCOMPARE(itemTexts(combo), choices);
    QCOMPARE(combo->currentText(), current);
    QCOMPARE(window->session().value(QStringLiteral("texture_pack")), value);
}

void TexturePacksTest::choosingAPackMarksTheWindow() {
    QVERIFY(makePack(userPacks + QStringLiteral("/kits"), 2));
    QVERIFY(makePack(userPacks + QStringLiteral("/balls"), 1));
    openWindow();
    QComboBox* combo = texturePackComboOf(*window);
    combo->setCurrentIndex(combo->findData(QStringLiteral("kits")));
    QCOMPARE(window->session().value(QStringLiteral("texture_pack")), "kits");
    QCOMPARE(window->windowTitle(), "Pelltide Settings (unsaved changes)");

    // A refresh keeps the choice; "All packs" clears it.
    QVERIFY(window->session().setValue(QStringLiteral("textures"), QStringLiteral("1")));
    QCOMPARE(combo->currentData().toString(), "kits");
    combo->setCurrentIndex(0);
    QCOMPARE(window->session().value(QStringLiteral("texture_pack")), QString());
}

void TexturePacksTest::texturesSwitch_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("readBack");

    // Unset means on here, so each way of saying yes reads back as empty, and each way of saying
    // no as 0. Blanks and case do not matter.
    QTest::newRow("unset") << "" << true << "";
    QTest::newRow("on") << "1" << true << "";
    QTest::newRow("yes with blanks") << " Yes " << true << "";
    QTest::newRow("off") << "0" << false << "0";
    QTest::newRow("off in words") << "OFF" << false << "0";
    // A folder also counts as on, and it is kept without the surrounding blanks.
    QTest::newRow("a folder") << " /srv/packs " << true << "/srv/packs";
}

void TexturePacksTest::texturesSwitch() {
    QFETCH(QString, value);
    QFETCH(bool, ticked);
    QFETCH(QString, readBack);

    openWindow();
    QVERIFY(window->session().setValue(QStringLiteral("textures"), value));
    QCOMPARE(checkBoxOf(*window, QStringLiteral("textures"))->isChecked(), ticked);
    QCOMPARE(window->session().value(QStringLiteral("textures")), readBack);
}

void TexturePacksTest::textureDumpSwitch_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("readBack");

    // The other way round from `textures`: a dump is off unless asked for, so unset reads back as
    // 0 and on as 1.
    QTest::newRow("unset") << "" << false << "0";
    QTest::newRow("on") << "1" << true << "1";
    QTest::newRow("true") << "true" << true << "1";
    QTest::newRow("off") << "0" << false << "0";
    QTest::newRow("no") << "no" << false << "0";
    // A path ticks the box and reads back unchanged, so showing it as a tick does not reduce it to
    // 1.
    QTest::newRow("a folder") << "C:\\dumps" << true << "C:\\dumps";
}

void TexturePacksTest::textureDumpSwitch() {
    QFETCH(QString, value);
    QFETCH(bool, ticked);
    QFETCH(QString, readBack);

    openWindow();
    QVERIFY(window->session().setValue(QStringLiteral("texture_dump"), value));
    QCOMPARE(checkBoxOf(*window, QStringLiteral("texture_dump"))->isChecked(), ticked);
    QCOMPARE(window->session().value(QStringLiteral("texture_dump")), readBack);
}

void TexturePacksTest::untickingGreysOutThePacks() {
    QVERIFY(makePack(userPacks + QStringLiteral("/kits"), 1));
    openWindow();
    QLabel* note = texturePacksNoteOf(*window);
    QVERIFY(note->isEnabled());
    // setChecked() emits toggled but not clicked, and everything below has to follow from that.
    checkBoxOf(*window, QStringLiteral("textures"))->setChecked(false);
    QVERIFY(!note->isEnabled());
    QVERIFY(!texturePackComboOf(*window)->parentWidget()->isEnabled());
    QCOMPARE(window->session().value(QStringLiteral("textures")), "0");
    QCOMPARE(window->windowTitle(), "Pelltide Settings (unsaved changes)");

    // Saving to a second file shows that the switch reaches the written text and not just the
    // session.
    QVERIFY(window->session().saveTo(scratch->filePath(QStringLiteral("saved.ini")), nullptr));
    QFile saved(scratch->filePath(QStringLiteral("saved.ini")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("textures = 0"));
}

void TexturePacksTest::openFolderCreatesIt_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("folder");

    QTest::newRow("packs in the user folder") << "textures" << QByteArray() << "user/mods/textures";
    // With 1 the dumps go to a folder of their own in the user folder; a relative path, as in the
    // next row, is taken from the game folder.
    QTest::newRow("dumps in the user folder")
        << "texture_dump" << QByteArray("texture_dump = 1\n") << "user/texture_dumps";
    QTest::newRow("dumps where the file says")
        << "texture_dump" << QByteArray("texture_dump = elsewhere/dumps\n")
        << "<game>/elsewhere/dumps";
}

void TexturePacksTest::openFolderCreatesIt() {
    QFETCH(QString, key);
    QFETCH(QByteArray, line);
    QFETCH(QString, folder);

    // "<game>/" has seven characters: mid(7) leaves "elsewhere/dumps", whose first part is named
    // to the helper for clearing, and mid(6) keeps the slash that joins the rest to the game
    // folder.
    if (folder.startsWith(QLatin1String("<game>/"))) {
        beside.path(folder.mid(7).section(QLatin1Char('/'), 0, 0));
        folder = AppPaths::gameFolder() + folder.mid(6);
    } else {
        folder = scratch->filePath(folder);
    }
    openWindow(line);
    // Opening the window must not create the folder; only the click may.
    QVERIFY(!QFileInfo::exists(folder));
    openFolderButtonOf(*window, key)->click();
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void TexturePacksTest::openFolderInTheDefaultUserFolder() {
    // openWindow() is not used because it would write USER_DIR. No INI file exists here, so the
    // default folder applies.
    window = std::make_unique<MainWindow>();
    window->loadFile(scratch->filePath(QStringLiteral("pelltide.ini")));
    openFolderButtonOf(*window, QStringLiteral("textures"))->click();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Pelltide/mods/textures");
    // Confirms that the redirected HOME took effect and the folder was not made in the real one.
    QVERIFY(folder.startsWith(home.path()));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void TexturePacksTest::openFolderSaysWhenItCannot() {
    // A file where the user folder should be: nothing can be made below it.
    user = scratch->filePath(QStringLiteral("user.txt"));
    QVERIFY(touch(user));
    openWindow();
    // Has to be in place before the click, which is what brings up the message box.
    DialogAnswerer answerer(window.get());
    QString title;
    // The title is read while the box is still open; pressing the default button then closes it so
    // that the click can return.
    answerer.onMessageBox = [&title](QMessageBox* box) {
        title = box->windowTitle();
        DialogAnswerer::pressDefault(box);
    };
    openFolderButtonOf(*window, QStringLiteral("textures"))->click();
    QCOMPARE(answerer.messages,
             QStringList{"Could not create " +
                         QDir::toNativeSeparators(user + QStringLiteral("/mods/textures")) + "."});
    QCOMPARE(title, "Texture packs");
    QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    // After a failed creation nothing may be passed on to be opened.
    QVERIFY(opened.isEmpty());
}

// The offscreen platform has no file manager, as a desktop without one has none: the player
// is told where the folder is, in text that can be selected and copied.
void TexturePacksTest::openFolderShowsThePathWhenNoFileManagerAnswers() {
    // Without the handler the request goes to the platform, which is the failure wanted here.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    openWindow();
    DialogAnswerer answerer(window.get());
    Qt::TextInteractionFlags flags;
    answerer.onMessageBox = [&flags](QMessageBox* box) {
        flags = box->textInteractionFlags();
        DialogAnswerer::pressDefault(box);
    };
    openFolderButtonOf(*window, QStringLiteral("textures"))->click();
    // Restored before the first check, because a failing QVERIFY or QCOMPARE returns at once and
    // would leave the later tests without a handler.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");

    const QString folder = user + QStringLiteral("/mods/textures");
    // The folder is created even though it cannot be shown, so the path in the message is a real
    // one.
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(answerer.messages,
             QStringList{"The folder could not be opened in a file manager. It is here:\n\n" +
                         QDir::toNativeSeparators(folder)});
    QVERIFY(flags & Qt::TextSelectableByMouse);
    QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
}

void TexturePacksTest::rescansWhenTheWindowIsActiveAgain() {
    openWindow();
    window->show();
    window->activateWindow();
    // The window must have been active once, or coming back to it later would not be a change of
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(texturePacksNoteOf(*window)->text(), noPacksNote);

    // The player goes to the file manager, copies a pack in, and comes back.
    QWidget fileManager;
    // A second top-level window takes the activation away, as a real file manager would.
    fileManager.show();
    fileManager.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fileManager));
    QVERIFY(makePack(userPacks + QStringLiteral("/kits"), 2));
    // The new pack is on disk but the note is still the old one: the scan waits for the window to
    // become active and does not watch the folder.
    QCOMPARE(texturePacksNoteOf(*window)->text(), noPacksNote);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(texturePacksNoteOf(*window)->text(), "kits: 2 textures");
}

QTEST_MAIN(TexturePacksTest)
#include "tst_texturepacks.moc"
