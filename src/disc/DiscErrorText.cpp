/*
 * Turns a disc error into a sentence in two steps: the kind selects an English source text, then
 * the error's value and detail replace its placeholders. Between the steps the text is either kept
 * in English or looked up in the translation context "DiscImage". The two public functions differ
 * only there: the console version keeps a range of kinds in English, the window version translates
 * them all. Nothing is stored between calls, so a change of interface language shows in the next
 * call.
 */
#include "disc/DiscErrorText.h"

#include <QCoreApplication>
#include <cstring>

namespace {

// The source text of each kind; %1 stands for the error's value, %2 for its detail.
const char* sourceText(DiscErrorKind kind) {
    // There is no default case, so a compiler that checks enum switches can point out a kind
    // without a text. QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields
    // it unchanged; the lookup happens later, in the public functions.
    switch (kind) {
    case DiscErrorKind::None:
        return "";
    // From here to PathTooLong the texts stay in English on the console, NotRegularFile excepted.
    case DiscErrorKind::OutOfMemory:
        return QT_TRANSLATE_NOOP("DiscImage", "Out of memory.");
    // The note for translators must stay directly above the marked text, or the translation tools
    // do not attach it.
    case DiscErrorKind::CannotOpen:
        //: %1 is the path of the image.
        return QT_TRANSLATE_NOOP("DiscImage", "That file could not be opened:\n  %1\nCheck the "
                                              "path and that the file is readable.");
    case DiscErrorKind::NotRegularFile:
        return QT_TRANSLATE_NOOP("DiscImage", "That is not a regular file.");
    case DiscErrorKind::TooSmall:
        return QT_TRANSLATE_NOOP("DiscImage", "That file is too small to be a disc image.");
    // The dot belongs to the text, so the value is the bare type: "rvz" gives "That is a .rvz disc
    // image".
    case DiscErrorKind::Reencoded:
        //: %1 is the image's file type, rvz or wia.
        return QT_TRANSLATE_NOOP(
            "DiscImage",
            "That is a .%1 disc image, a compressed kind the game cannot read.\nConvert it to a "
            "plain .iso first: in Dolphin, right-click the game, choose Convert File Format…, "
            "and set Format to ISO.");
    // The adjacent literals join into one string, and that whole string is the lookup key.
    // Changing a word, a space or a line break in it detaches the existing translations until they
    // are updated.
    case DiscErrorKind::WiiDisc:
        return QT_TRANSLATE_NOOP("DiscImage", "That is a Wii disc image. Pelltide is a GameCube "
                                              "game, the disc this needs has a code beginning "
                                              "Z7W.");
    case DiscErrorKind::UnknownFormat:
        return QT_TRANSLATE_NOOP(
            "DiscImage",
            "That file is not a disc image this port recognises.\nIt reads .iso and .gcm (a "
            "plain disc image, NKit-processed or not), .ciso and .gcz. It names .rvz and .wia "
            "and says to convert them; anything else has no header it knows.");
    case DiscErrorKind::ContainerTruncated:
        return QT_TRANSLATE_NOOP("DiscImage", "That image could not be read past its own "
                                              "header, it is truncated or damaged.");
    case DiscErrorKind::NotGameCubeInside:
        return QT_TRANSLATE_NOOP(
            "DiscImage",
            "That image decompresses to something that is not a GameCube disc: the disc magic "
            "is missing from its header. It is either damaged or an image of something else.");
    case DiscErrorKind::CisoBadBlockSize:
        return QT_TRANSLATE_NOOP(
            "DiscImage",
            "That .ciso file's block size is not a sane one, so this is not a GameCube CISO.\n"
            "The PSP uses a different format with the same four-letter magic. Convert the image "
            "to a plain .iso.");
    case DiscErrorKind::CisoShortMap:
        return QT_TRANSLATE_NOOP("DiscImage", "That .ciso file ends inside its header.");
    case DiscErrorKind::CisoMapMemory:
        return QT_TRANSLATE_NOOP("DiscImage", "Out of memory reading the .ciso map.");
    case DiscErrorKind::CisoBadMap:
        return QT_TRANSLATE_NOOP(
            "DiscImage",
            "That .ciso file's block map is not one byte per block, so it is not a GameCube "
            "CISO, the PSP's format uses the same magic. Convert the image to a plain .iso.");
    case DiscErrorKind::CisoFirstBlockMissing:
        return QT_TRANSLATE_NOOP("DiscImage", "That .ciso file does not store its first block, "
                                              "which holds the disc header. It is not a disc "
                                              "image this can read.");
    case DiscErrorKind::GczBadHeader:
        return QT_TRANSLATE_NOOP("DiscImage", "That .gcz file's header does not make sense "
                                              "(block size or block count out of range). It is "
                                              "probably damaged; re-create it, or use a plain "
                                              ".iso.");
    case DiscErrorKind::GczTableMemory:
        return QT_TRANSLATE_NOOP("DiscImage", "Out of memory reading the .gcz block table.");
    case DiscErrorKind::GczShortTable:
        return QT_TRANSLATE_NOOP("DiscImage",
                                 "That .gcz file ends inside its block table, it is truncated.");
    case DiscErrorKind::GczCacheMemory:
        return QT_TRANSLATE_NOOP("DiscImage", "Out of memory sizing the .gcz block cache.");
    case DiscErrorKind::ShortDiscHeader:
        return QT_TRANSLATE_NOOP("DiscImage", "That image is too short to hold a disc header.");
    case DiscErrorKind::BadTableSize:
        return QT_TRANSLATE_NOOP("DiscImage", "That image's file table is not a sane size, so it "
                                              "is damaged or is not a GameCube disc.");
    case DiscErrorKind::TableMemory:
        return QT_TRANSLATE_NOOP("DiscImage", "Out of memory reading that image's file table.");
    case DiscErrorKind::TruncatedTable:
        return QT_TRANSLATE_NOOP("DiscImage", "That image ends inside its file table: it is "
                                              "truncated. A part-downloaded image looks exactly "
                                              "like this.");
    case DiscErrorKind::BadEntryCount:
        return QT_TRANSLATE_NOOP("DiscImage", "That image's file table claims more entries than "
                                              "it contains. It is damaged.");
    case DiscErrorKind::PathTooLong:
        return QT_TRANSLATE_NOOP("DiscImage",
                                 "That image has a path too long to be this game's disc.");
    // From here on the kinds lie outside the English range, so the console shows these in the
    // interface language too.
    case DiscErrorKind::NoSuchFile:
        return QT_TRANSLATE_NOOP("DiscImage", "There is no such file.");
    case DiscErrorKind::IsFolder:
        return QT_TRANSLATE_NOOP("DiscImage", "That is a folder, not a disc image.");
    case DiscErrorKind::HeaderUnreadable:
        return QT_TRANSLATE_NOOP("DiscImage", "The image could not be read past its header.");
    case DiscErrorKind::OtherGame:
        return QT_TRANSLATE_NOOP("DiscImage",
                                 "This is a readable disc image, but of another game (%1).");
    case DiscErrorKind::AlreadyExists:
        return QT_TRANSLATE_NOOP("DiscImage",
                                 "%1 already exists. Extracting only ever writes a new folder.");
    // Uses both fields: value "out" and detail "Permission denied" give "Could not create out:
    // Permission denied".
    case DiscErrorKind::CannotCreate:
        return QT_TRANSLATE_NOOP("DiscImage", "Could not create %1: %2");
    case DiscErrorKind::CannotWrite:
        return QT_TRANSLATE_NOOP("DiscImage", "Could not write %1: %2");
    case DiscErrorKind::ImageEndsEarly:
        return QT_TRANSLATE_NOOP(
            "DiscImage", "The image ends before the end of %1. It is truncated or damaged.");
    case DiscErrorKind::UnsafeName:
        return QT_TRANSLATE_NOOP("DiscImage", "The image names a file \"%1\", which cannot be "
                                              "written safely. No copy of this game has one; "
                                              "the image is damaged or has been altered.");
    // Both amounts arrive as ready-made strings of digits, so they are inserted without locale
    // formatting.
    case DiscErrorKind::NotEnoughSpace:
        return QT_TRANSLATE_NOOP("DiscImage", "There is not enough free space there: the game's "
                                              "files need %1 MB and the drive has %2 MB free.");
    case DiscErrorKind::ExtractionRunning:
        return QT_TRANSLATE_NOOP("DiscImage", "Another extraction into %1 is running.");
    case DiscErrorKind::CannotMove:
        return QT_TRANSLATE_NOOP("DiscImage", "Could not move the extracted files into %1.");
    case DiscErrorKind::ProgramTooLarge:
        return QT_TRANSLATE_NOOP("DiscImage", "The image's header describes a program far larger "
                                              "than this game's. It is damaged.");
    }
    // Reached only by a number that matches no enumerator, such as one made by a cast; it gets the
    // same empty text as None.
    return "";
}

// The reasons the container reader and the file-table walk give: the console keeps them in
// English, as the messages a player can search for.
bool englishOnConsole(DiscErrorKind kind) {
    // Compares positions in the enum, so the order of DiscErrorKind matters: a kind added between
    // these two ends becomes English on the console, and one added after PathTooLong is
    // translated. NotRegularFile lies inside the range but is translated, hence the separate test.
    return kind >= DiscErrorKind::OutOfMemory && kind <= DiscErrorKind::PathTooLong &&
           kind != DiscErrorKind::NotRegularFile;
}

// arg() fills the placeholders in one pass, so a value holding a %1 of its own (a path can)
// stays as it is.
QString withValues(const QString& text, const char* source, const DiscError& error) {
    // The error carries UTF-8 bytes, so the conversion keeps paths and titles outside ASCII
    // intact.
    const QString value = QString::fromUtf8(error.value);
    // The placeholders are looked for in the English source, not in the translation, so a
    // translation must use the same ones. %2 is tested first because a text with %2 also has %1,
    // and the test for %1 alone would leave the detail out.
    if (std::strstr(source, "%2") != nullptr)
        return text.arg(value, QString::fromUtf8(error.detail));
    if (std::strstr(source, "%1") != nullptr)
        return text.arg(value);
    // A text without placeholders is returned as it is, even when the error has a value; calling
    // arg() on it would only produce a Qt warning.
    return text;
}

} // namespace

QString discErrorText(const DiscError& error) {
    const char* source = sourceText(error.kind);
    // The English branch still decodes UTF-8, since a source text may hold characters outside
    // ASCII, such as the ellipsis in the Reencoded message. translate() returns the source text
    // itself when no translation is loaded, so both branches then agree.
    const QString text = englishOnConsole(error.kind)
                             ? QString::fromUtf8(source)
                             : QCoreApplication::translate("DiscImage", source);
    return withValues(text, source, error);
}

// Skips the English range, so CisoShortMap, for example, is translated here but stays English in
// discErrorText(). The untranslated source is still passed on, because withValues() reads the
// placeholders from it.
QString translatedDiscErrorText(const DiscError& error) {
    const char* source = sourceText(error.kind);
    return withValues(QCoreApplication::translate("DiscImage", source), source, error);
}
