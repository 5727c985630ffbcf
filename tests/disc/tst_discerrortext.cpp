// The words for every disc error: each kind's English with its values in place, the same in
// the window when no catalogue is installed, and in German once one is, the values still in
// place; the console keeps the reader's and the walk's reasons in English. Images that really
// fail give the kinds these words belong to.

#include "disc/DiscErrorText.h"
#include "disc/DiscImage.h"
#include "disc/TestDiscs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Lets the test data tables carry the enum through addColumn and QFETCH. The macro has to stand
// outside any namespace and before its first use.
Q_DECLARE_METATYPE(DiscErrorKind)

namespace {

const QString testData = QStringLiteral(PELLTIDE_TEST_DATA);

// The German catalogue, installed for as long as this lives.
class GermanInstalled {
public:
    // The catalogue is loaded from the program's own resources. A failed load stops the run,
    // because lookups would otherwise fall back to English and every German check would fail for
    // the wrong reason.
    GermanInstalled() {
        if (!translator.load(QStringLiteral(":/i18n/pelltide-settings_de.qm")))
            qFatal("the German catalogue is not built in");
        // The application keeps only a pointer to the translator and does not own it, so this
        // object has to outlive its use.
        QCoreApplication::installTranslator(&translator);
    }
    // Takes the catalogue out while the translator still exists, so that the next row starts in
    // English again.
    ~GermanInstalled() { QCoreApplication::removeTranslator(&translator); }
    GermanInstalled(const GermanInstalled&) = delete;
    GermanInstalled& operator=(const GermanInstalled&) = delete;

private:
    QTranslator translator;
};

// Makes an error without any image behind it. toStdString encodes as UTF-8, so the accented
// letters in the test paths reach the wording as several bytes each.
DiscError errorOf(DiscErrorKind kind, const QString& value, const QString& detail) {
    return DiscError{kind, value.toStdString(), detail.toStdString()};
}

} // namespace

// The first test checks the wording with errors made by hand, which reaches kinds that are hard to
// provoke, such as running out of memory. The second takes errors from the reader and the
// inspection, and so checks that real files lead to the kinds and values that the wording expects.
class DiscErrorTextTest : public QObject {
    Q_OBJECT

private slots:
    void everyKindIsWorded_data();
    void everyKindIsWorded();
    void imagesGiveTranslatedMessages_data();
    void imagesGiveTranslatedMessages();
};

// The rows are written by hand, one for each kind, so a new kind is covered once it gets a row
// here. Value and detail stay empty where the sentence has no place for them.
void DiscErrorTextTest::everyKindIsWorded_data() {
    QTest::addColumn<DiscErrorKind>("kind");
    QTest::addColumn<QString>("value"); // a path holds a placeholder of its own, kept as it is
    QTest::addColumn<QString>("detail");
    // True for kinds whose console text stays English even while the German catalogue is
    // installed; false for those whose console text follows the catalogue.
    QTest::addColumn<bool>("englishOnConsole");
    QTest::addColumn<QString>("english");

    QTest::newRow("OutOfMemory") << DiscErrorKind::OutOfMemory << QString() << QString() << true
                                 << QString("Out of memory.");
    // The path holds "%1", which QString::arg would take for a placeholder, and letters outside
    // ASCII. Both have to come out unchanged, on a line of their own between the two sentences.
    QTest::newRow("CannotOpen") << DiscErrorKind::CannotOpen
                                << QString("/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso")
                                << QString() << true
                                << QString(
                                       "That file could not be opened:\n"
                                       "  /home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso\n"
                                       "Check the path and that the file is readable.");
    // Among the kinds up to PathTooLong, this is the one whose console text follows the catalogue.
    QTest::newRow("NotRegularFile") << DiscErrorKind::NotRegularFile << QString() << QString()
                                    << false << QString("That is not a regular file.");
    QTest::newRow("TooSmall") << DiscErrorKind::TooSmall << QString() << QString() << true
                              << QString("That file is too small to be a disc image.");
    // The value is the bare extension; the dot in front of it belongs to the sentence.
    QTest::newRow("Reencoded")
        << DiscErrorKind::Reencoded << QString("rvz") << QString() << true
        << QString("That is a .rvz disc image, a compressed kind the game cannot read.\n"
                   "Convert it to a plain .iso first: in Dolphin, right-click the game, choose "
                   "Convert File Format…, and set Format to ISO.");
    QTest::newRow("WiiDisc") << DiscErrorKind::WiiDisc << QString() << QString() << true
                             << QString("That is a Wii disc image. Pelltide is a GameCube game, "
                                        "the disc this needs has a code beginning Z7W.");
    QTest::newRow("UnknownFormat")
        << DiscErrorKind::UnknownFormat << QString() << QString() << true
        << QString("That file is not a disc image this port recognises.\n"
                   "It reads .iso and .gcm (a plain disc image, NKit-processed or not), .ciso and "
                   ".gcz. It names .rvz and .wia and says to convert them; anything else has no "
                   "header it knows.");
    QTest::newRow("ContainerTruncated")
        << DiscErrorKind::ContainerTruncated << QString() << QString() << true
        << QString("That image could not be read past its own header, it is truncated or damaged.");
    QTest::newRow("NotGameCubeInside")
        << DiscErrorKind::NotGameCubeInside << QString() << QString() << true
        << QString(
               "That image decompresses to something that is not a GameCube disc: the disc magic "
               "is missing from its header. It is either damaged or an image of something else.");
    QTest::newRow("CisoBadBlockSize")
        << DiscErrorKind::CisoBadBlockSize << QString() << QString() << true
        << QString(
               "That .ciso file's block size is not a sane one, so this is not a GameCube CISO.\n"
               "The PSP uses a different format with the same four-letter magic. Convert the image "
               "to a plain .iso.");
    QTest::newRow("CisoShortMap") << DiscErrorKind::CisoShortMap << QString() << QString() << true
                                  << QString("That .ciso file ends inside its header.");
    // Each of the out of memory kinds has a sentence of its own naming what was being read or
    // sized, so this text must not fall back to the plain "Out of memory.".
    QTest::newRow("CisoMapMemory") << DiscErrorKind::CisoMapMemory << QString() << QString() << true
                                   << QString("Out of memory reading the .ciso map.");
    QTest::newRow("CisoBadMap")
        << DiscErrorKind::CisoBadMap << QString() << QString() << true
        << QString(
               "That .ciso file's block map is not one byte per block, so it is not a GameCube "
               "CISO, the PSP's format uses the same magic. Convert the image to a plain .iso.");
    QTest::newRow("CisoFirstBlockMissing")
        << DiscErrorKind::CisoFirstBlockMissing << QString() << QString() << true
        << QString("That .ciso file does not store its first block, which holds the disc header. "
                   "It is not a disc image this can read.");
    QTest::newRow("GczBadHeader")
        << DiscErrorKind::GczBadHeader << QString() << QString() << true
        << QString("That .gcz file's header does not make sense (block size or block count out of "
                   "range). It is probably damaged; re-create it, or use a plain .iso.");
    QTest::newRow("GczTableMemory")
        << DiscErrorKind::GczTableMemory << QString() << QString() << true
        << QString("Out of memory reading the .gcz block table.");
    QTest::newRow("GczShortTable")
        << DiscErrorKind::GczShortTable << QString() << QString() << true
        << QString("That .gcz file ends inside its block table, it is truncated.");
    QTest::newRow("GczCacheMemory")
        << DiscErrorKind::GczCacheMemory << QString() << QString() << true
        << QString("Out of memory sizing the .gcz block cache.");
    QTest::newRow("ShortDiscHeader")
        << DiscErrorKind::ShortDiscHeader << QString() << QString() << true
        << QString("That image is too short to hold a disc header.");
    QTest::newRow("BadTableSize") << DiscErrorKind::BadTableSize << QString() << QString() << true
                                  << QString("That image's file table is not a sane size, so it is "
                                             "damaged or is not a GameCube disc.");
    QTest::newRow("TableMemory") << DiscErrorKind::TableMemory << QString() << QString() << true
                                 << QString("Out of memory reading that image's file table.");
    QTest::newRow("TruncatedTable")
        << DiscErrorKind::TruncatedTable << QString() << QString() << true
        << QString("That image ends inside its file table: it is truncated. A part-downloaded "
                   "image looks exactly like this.");
    QTest::newRow("BadEntryCount")
        << DiscErrorKind::BadEntryCount << QString() << QString() << true
        << QString("That image's file table claims more entries than it contains. It is damaged.");
    QTest::newRow("PathTooLong") << DiscErrorKind::PathTooLong << QString() << QString() << true
                                 << QString(
                                        "That image has a path too long to be this game's disc.");
    // From this row to the last one the console text follows the catalogue, so the flag is false
    // throughout.
    QTest::newRow("NoSuchFile") << DiscErrorKind::NoSuchFile << QString() << QString() << false
                                << QString("There is no such file.");
    QTest::newRow("IsFolder") << DiscErrorKind::IsFolder << QString() << QString() << false
                              << QString("That is a folder, not a disc image.");
    QTest::newRow("HeaderUnreadable")
        << DiscErrorKind::HeaderUnreadable << QString() << QString() << false
        << QString("The image could not be read past its header.");
    // The value is the other game's name in real use. A path stands here instead, to show that any
    // text comes through the brackets unchanged.
    QTest::newRow("OtherGame") << DiscErrorKind::OtherGame
                               << QString("/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso")
                               << QString() << false
                               << QString(
                                      "This is a readable disc image, but of another game "
                                      "(/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso).");
    // The value opens the sentence here, so nothing may be trimmed or changed in front of it.
    QTest::newRow("AlreadyExists")
        << DiscErrorKind::AlreadyExists
        << QString("/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso") << QString() << false
        << QString("/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso already exists. "
                   "Extracting only ever writes a new folder.");
    // Two values go into one sentence, which is where "%1" in the path matters. Filling them in
    // with one arg() call after the other would put "Permission denied" in place of the path's own
    // "%1", because arg() replaces the lowest numbered placeholder it finds. Both have to be
    // filled in together.
    QTest::newRow("CannotCreate") << DiscErrorKind::CannotCreate
                                  << QString(
                                         "/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso")
                                  << QString("Permission denied") << false
                                  << QString("Could not create /home/player/Games/Pelltide %1 "
                                             "\u00e9t\u00e9/disc.iso: Permission denied");
    // The same two values as for CannotCreate, with the same need to fill them in at once.
    QTest::newRow("CannotWrite") << DiscErrorKind::CannotWrite
                                 << QString("/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso")
                                 << QString("Permission denied") << false
                                 << QString("Could not write /home/player/Games/Pelltide %1 "
                                            "\u00e9t\u00e9/disc.iso: Permission denied");
    QTest::newRow("ImageEndsEarly")
        << DiscErrorKind::ImageEndsEarly
        << QString("/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso") << QString() << false
        << QString("The image ends before the end of /home/player/Games/Pelltide %1 "
                   "\u00e9t\u00e9/disc.iso. It is truncated or damaged.");
    // The quotation marks around the name belong to the sentence and not to the value.
    QTest::newRow("UnsafeName")
        << DiscErrorKind::UnsafeName
        << QString("/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso") << QString() << false
        << QString("The image names a file \"/home/player/Games/Pelltide %1 "
                   "\u00e9t\u00e9/disc.iso\", which cannot be written safely. No copy of this game "
                   "has one; the image is damaged or has been altered.");
    // Both numbers are megabytes already turned into text: the value is what the files need and
    // the detail is what the drive has free. The English comparison fixes which is which; the
    // German check only asks that both appear.
    QTest::newRow("NotEnoughSpace")
        << DiscErrorKind::NotEnoughSpace << QString("1200") << QString("35") << false
        << QString("There is not enough free space there: the game's files need 1200 MB and the "
                   "drive has 35 MB free.");
    QTest::newRow("ExtractionRunning")
        << DiscErrorKind::ExtractionRunning
        << QString("/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso") << QString() << false
        << QString("Another extraction into /home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso "
                   "is running.");
    QTest::newRow("CannotMove") << DiscErrorKind::CannotMove
                                << QString("/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso")
                                << QString() << false
                                << QString(
                                       "Could not move the extracted files into "
                                       "/home/player/Games/Pelltide %1 \u00e9t\u00e9/disc.iso.");
    QTest::newRow("ProgramTooLarge")
        << DiscErrorKind::ProgramTooLarge << QString() << QString() << false
        << QString("The image's header describes a program far larger than this game's. It is "
                   "damaged.");
}

void DiscErrorTextTest::everyKindIsWorded() {
    QFETCH(DiscErrorKind, kind);
    QFETCH(QString, value);
    QFETCH(QString, detail);
    QFETCH(bool, englishOnConsole);
    QFETCH(QString, english);
    // One error serves for all the comparisons below, so any difference between them comes from
    // the function called or from the installed catalogue.
    const DiscError error = errorOf(kind, value, detail);
    QCOMPARE(discErrorText(error), english);
    // With no catalogue installed the window shows the English too.
    QCOMPARE(translatedDiscErrorText(error), english);

    // Installed from here to the end of the function. The two English comparisons above have to
    // come first, since the second would see German after this line.
    const GermanInstalled german;
    const QString translated = translatedDiscErrorText(error);
    // A sentence missing from the catalogue comes back as its English source, so equal texts mean
    // that the translation is missing.
    QVERIFY2(translated != english, qPrintable(english));
    // An empty value or detail is contained in any text, so these two checks only bite in rows
    // that fill them. There the whole path has to appear, its "%1" included.
    QVERIFY(translated.contains(value));
    QVERIFY(translated.contains(detail));
    // The translation has to keep the line layout: CannotOpen has two line breaks in English, so
    // its German needs two as well.
    QCOMPARE(translated.count(QLatin1Char('\n')), english.count(QLatin1Char('\n')));
    // Checked while German is installed, since without a catalogue both kinds of console text
    // would be the same English.
    QCOMPARE(discErrorText(error), englishOnConsole ? english : translated);
}

void DiscErrorTextTest::imagesGiveTranslatedMessages_data() {
    QTest::addColumn<QByteArray>("image"); // the file's bytes; empty: no file there
    QTest::addColumn<DiscErrorKind>("kind");
    QTest::addColumn<QString>("value"); // what the message names; "path" for the image's path
    QTest::addColumn<QString>("germanStart");

    // Reads a whole fixture file into memory, so that the test can write it out again under a path
    // of its own.
    const auto fixture = [](const char* name) {
        QFile file(testData + QLatin1Char('/') + QLatin1String(name));
        // Stopping here matters because an empty array has a meaning in this table: the test would
        // take a missing fixture for a row without a file.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("%s is missing", name);
        return file.readAll();
    };
    QTest::newRow("RVZ") << fixture("z7we.rvz") << DiscErrorKind::Reencoded << "rvz"
                         << "Das ist ein .rvz-Disc-Image";
    QTest::newRow("WIA") << fixture("z7we.wia") << DiscErrorKind::Reencoded << "wia"
                         << "Das ist ein .wia-Disc-Image";
    // Both marks are changed: the GameCube one is left out and the Wii one set, so the image is
    // recognised as a Wii disc and not as a GameCube one.
    QTest::newRow("Wii") << bytesOf(ownDisc().setGameCubeMagic(false).setWiiMagic(true).build())
                         << DiscErrorKind::WiiDisc << ""
                         << "Das ist ein Wii-Disc-Image.";
    // A text file serves as a file of some other kind. It has to be large enough not to be refused
    // as too small, as the 16 bytes of the next row are.
    QTest::newRow("not a disc image") << fixture("README.md") << DiscErrorKind::UnknownFormat << ""
                                      << "Diese Datei ist kein Disc-Image";
    QTest::newRow("too small") << QByteArray(16, 'x') << DiscErrorKind::TooSmall << ""
                               << "Die Datei ist zu klein";
    // The disc inside is a good one. The block size is overwritten after wrapping, so that only
    // the container's header is at fault and the refusal has to come from there.
    DiscBytes gcz = wrapGcz(ownDisc().build());
    putLe32(gcz, GczHeader::blockSize, 0);
    QTest::newRow("damaged container") << bytesOf(gcz) << DiscErrorKind::GczBadHeader << ""
                                       << "Der Header dieser .gcz-Datei";
    // Only a header is built, with no disc data behind it. The refusal has to name the block size,
    // so that check must come before anything that needs the data.
    QTest::newRow("CISO of the PSP")
        << bytesOf(cisoHeader(1, {1})) << DiscErrorKind::CisoBadBlockSize << ""
        << "Die Blockgröße dieser .ciso-Datei";
    // The offset is 2147483632, 16 bytes short of 2 GiB and far past the end of this small image,
    // so there is no table to read there.
    QTest::newRow("truncated") << bytesOf(ownDisc().overrideFileTableOffset(0x7FFFFFF0).build())
                               << DiscErrorKind::TruncatedTable << ""
                               << "Das Image endet mitten in seiner Dateitabelle";
    // The folder and file names are 600 characters each, which makes a path of 1201 with the
    // slash. The single byte of content plays no part.
    DiscImageBuilder tooLong = ownDisc();
    tooLong.addFile(std::string(600, 'd') + '/' + std::string(600, 'f'), generatedBytes(1, 9));
    QTest::newRow("path too long") << bytesOf(tooLong.build()) << DiscErrorKind::PathTooLong << ""
                                   << "Das Image enthält einen Pfad";
    // The expected start runs on through the line break and the two spaces, so the path has to
    // follow on an indented line of its own.
    QTest::newRow("cannot be opened") << QByteArray() << DiscErrorKind::CannotOpen << "path"
                                      << "Die Datei konnte nicht geöffnet werden:\n  ";
}

void DiscErrorTextTest::imagesGiveTranslatedMessages() {
    QFETCH(QByteArray, image);
    QFETCH(DiscErrorKind, kind);
    QFETCH(QString, value);
    QFETCH(QString, germanStart);

    QTemporaryDir folder;
    // The file name holds spaces and "%1", so a real path with a placeholder in it goes through
    // the reader and the wording.
    const QString path = folder.filePath(QStringLiteral("Pelltide %1 disc.iso"));
    DiscError error;
    if (image.isEmpty()) {
        // The reader's own refusal: the inspection finds no file there before it.
        error = discOpen(path.toUtf8().constData()).error;
    } else {
        QFile file(path);
        // A short write fails the row here, before a cut-off image could be refused for some other
        // reason.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
        // Closing writes out what QFile still holds in its buffer, so the inspection sees the
        // complete image.
        file.close();
        error = inspectDiscImage(path).error;
    }
    // The temporary folder gets its name only when the test runs, so the table holds the word
    // "path" and the real path is put in here.
    if (value == QLatin1String("path"))
        value = path;
    // Compared as integers, so that a failure prints both numbers.
    QCOMPARE(int(error.kind), int(kind));
    // The value is UTF-8 in the error, and fromStdString turns it back into the same text.
    QCOMPARE(QString::fromStdString(error.value), value);

    // Installed only after the error was made: the error carries a kind and values, not finished
    // words, so it can still be put into German at this point.
    const GermanInstalled german;
    const QString translated = translatedDiscErrorText(error);
    // Only the opening words are compared, so the rest of the German sentence can be reworded
    // without touching this table.
    QVERIFY2(translated.startsWith(germanStart), qPrintable(translated));
    QVERIFY(translated.contains(value));
}

// Creates the application object before any test function runs; GermanInstalled needs it to
// install its translator.
QTEST_MAIN(DiscErrorTextTest)
#include "tst_discerrortext.moc"
