/*
 * Translates finished English messages by recognising their text. Each source text becomes a
 * regular expression in which %1 is a capture group; a message is tried against them in list
 * order, and the first match gives both the key for the translation and the value to put back into
 * it. The same array feeds the matching and the list of sources handed out, so the two cannot
 * drift apart. The expressions are built on first use and shared by later calls.
 */
#include "disc/DiscMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

namespace {

// A text here must equal the English message character for character, line breaks and punctuation
// included, since the patterns are anchored at both ends; a message whose wording differs comes
// back untranslated. QT_TRANSLATE_NOOP only marks the literal for extraction and leaves it as it
// is, so the lookup happens at run time, under the same context "DiscImage".
constexpr const char* sources[] = {
    QT_TRANSLATE_NOOP("DiscImage", "Out of memory."),
    //: %1 is the path of the image.
    QT_TRANSLATE_NOOP("DiscImage", "That file could not be opened:\n  %1\nCheck the path and "
                                   "that the file is readable."),
    QT_TRANSLATE_NOOP("DiscImage", "That is not a regular file."),
    QT_TRANSLATE_NOOP("DiscImage", "That file is too small to be a disc image."),
    //: %1 is the image's file type, rvz or wia.
    QT_TRANSLATE_NOOP("DiscImage",
                      "That is a .%1 disc image, which this port cannot read.\nRVZ and WIA "
                      "store the disc re-encoded, zstd, LZMA and bzip2 blocks, with the layout "
                      "rebuilt around the partitions; which is a much larger reader than the "
                      "three formats here put together.\nConvert it to a plain .iso first. In "
                      "Dolphin: right-click the game, Convert File Format..., and set Format to "
                      "ISO."),
    QT_TRANSLATE_NOOP("DiscImage", "That is a Wii disc image. Pelltide is a GameCube game, the "
                                   "disc this needs has a code beginning Z7W."),
    QT_TRANSLATE_NOOP("DiscImage",
                      "That file is not a disc image this port recognises.\nIt reads .iso and "
                      ".gcm (a plain disc image, NKit-processed or not), .ciso and .gcz. It names "
                      ".rvz and .wia and says to convert them; anything else has no header it "
                      "knows."),
    QT_TRANSLATE_NOOP("DiscImage", "That image could not be read past its own header, it is "
                                   "truncated or damaged."),
    QT_TRANSLATE_NOOP("DiscImage",
                      "That image decompresses to something that is not a GameCube disc: the "
                      "disc magic is missing from its header. It is either damaged or an image "
                      "of something else."),
    QT_TRANSLATE_NOOP("DiscImage", "That .ciso file's block size is not a sane one, so this is "
                                   "not a GameCube CISO.\nThe PSP uses a different format with "
                                   "the same four-letter magic. Convert the image to a plain "
                                   ".iso."),
    QT_TRANSLATE_NOOP("DiscImage", "That .ciso file ends inside its header."),
    QT_TRANSLATE_NOOP("DiscImage", "Out of memory reading the .ciso map."),
    QT_TRANSLATE_NOOP("DiscImage", "That .ciso file's block map is not one byte per block, so "
                                   "it is not a GameCube CISO, the PSP's format uses the same "
                                   "magic. Convert the image to a plain .iso."),
    QT_TRANSLATE_NOOP("DiscImage", "That .ciso file does not store its first block, which holds "
                                   "the disc header. It is not a disc image this can read."),
    QT_TRANSLATE_NOOP("DiscImage", "That .gcz file's header does not make sense (block size or "
                                   "block count out of range). It is probably damaged; "
                                   "re-create it, or use a plain .iso."),
    QT_TRANSLATE_NOOP("DiscImage", "Out of memory reading the .gcz block table."),
    QT_TRANSLATE_NOOP("DiscImage", "That .gcz file ends inside its block table, it is truncated."),
    QT_TRANSLATE_NOOP("DiscImage", "Out of memory sizing the .gcz block cache."),
    QT_TRANSLATE_NOOP("DiscImage", "That image is too short to hold a disc header."),
    QT_TRANSLATE_NOOP("DiscImage", "That image's file table is not a sane size, so it is "
                                   "damaged or is not a GameCube disc."),
    QT_TRANSLATE_NOOP("DiscImage", "Out of memory reading that image's file table."),
    QT_TRANSLATE_NOOP("DiscImage", "That image ends inside its file table: it is truncated. A "
                                   "part-downloaded image looks exactly like this."),
    QT_TRANSLATE_NOOP("DiscImage",
                      "That image's file table claims more entries than it contains. It is "
                      "damaged."),
    QT_TRANSLATE_NOOP("DiscImage", "That image has a path too long to be this game's disc."),
};

const QString placeholder = QStringLiteral("%1");

// A source text as a pattern that matches the message it stands for, its placeholder
// matching the value in its place. No source text has more than the one placeholder %1.
struct MessagePattern {
    // Points at a literal in `sources`, so it stays valid for the whole run; it is the key that
    // translate() looks up.
    const char* source;
    QRegularExpression expression;
};

MessagePattern patternFor(const char* source) {
    // The text is split before escaping so that only the literal pieces are escaped and the group
    // joined between them still works as a pattern. "That is a .%1 disc image" gives "That is a ."
    // and " disc image", and the dot in the first then matches just a dot. A text without %1 stays
    // one piece, and the join adds no group.
    QStringList literals = QString::fromUtf8(source).split(placeholder);
    for (QString& literal : literals)
        literal = QRegularExpression::escape(literal);
    // The group needs at least one character and grows until the rest of the text fits up to the
    // end. The dot must match line breaks as well, or a path containing one would leave its
    // message unrecognised. anchoredPattern() adds no capturing group of its own, so the value is
    // group 1.
    return {source, QRegularExpression(
                        QRegularExpression::anchoredPattern(literals.join(QStringLiteral("(.+?)"))),
                        QRegularExpression::DotMatchesEverythingOption)};
}

const std::vector<MessagePattern>& patterns() {
    // A local static is initialised once, even when several threads call first at the same time,
    // so the expressions are not built again for each message.
    static const std::vector<MessagePattern> all = [] {
        std::vector<MessagePattern> made;
        for (const char* source : sources)
            made.push_back(patternFor(source));
        return made;
    }();
    return all;
}

} // namespace

QString translatedDiscMessage(const QString& message) {
    for (const MessagePattern& pattern : patterns()) {
        const QRegularExpressionMatch match = pattern.expression.match(message);
        if (!match.hasMatch())
            continue;
        // arg() fills the placeholder in one pass, so a value holding a %1 of its own (a path
        // can) stays as it is.
        const QString text = QCoreApplication::translate("DiscImage", pattern.source);
        // The last captured index is 0 when the pattern has no group, and such a text skips arg(),
        // which would warn about a missing placeholder. For a message about a .rvz image, group 1
        // is "rvz", and it replaces %1 wherever the translation puts it.
        return match.lastCapturedIndex() > 0 ? text.arg(match.captured(1)) : text;
    }
    return message;
}

QList<QString> discMessageSources() {
    QList<QString> texts;
    for (const char* source : sources)
        texts.append(QString::fromUtf8(source));
    return texts;
}
