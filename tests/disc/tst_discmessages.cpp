// The reader's and the walk's messages in the interface language: every message their sources
// hold has a translation, found in the German catalogue with its value in place, and the
// messages that images really produce are the ones translated.

#include "disc/DiscImage.h"
#include "disc/DiscMessages.h"
#include "disc/TestDiscs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

const QString testData = QStringLiteral(PELLTIDE_TEST_DATA);

// What a message names where it has a value: a path with a placeholder of its own in it, which
// must come through as it is.
const QString sampleValue = QStringLiteral("/home/player/Games/Pelltide %1/disc.iso");

struct ReaderMessage {
    QString name; // the constant's name, or where the text stands
    QString text; // as the reader writes it, %s where a value goes
};

// The text of a run of C++ string literals, each "..." as written between its quotes.
QString literalText(const QStringList& pieces, bool* ok) {
    QString text;
    for (const QString& piece : pieces) {
        for (qsizetype i = 0; i < piece.size(); ++i) {
            if (piece.at(i) != QLatin1Char('\\')) {
                text += piece.at(i);
                continue;
            }
            const QChar escaped = piece.at(++i);
            if (escaped == QLatin1Char('n'))
                text += QLatin1Char('\n');
            else if (escaped == QLatin1Char('"') || escaped == QLatin1Char('\\') ||
                     escaped == QLatin1Char('\''))
                text += escaped;
            else
                *ok = false;
        }
    }
    return text;
}

// Every message in the disc sources: the constants named ...Message, and any format written in
// place in a call that fills a message buffer.
QList<ReaderMessage> readerMessages() {
    const QRegularExpression constant(
        QStringLiteral("constexpr\\s+const\\s+char\\s*\\*\\s*(\\w+Message)\\s*=\\s*((?:\"(?:[^"
                       "\"\\\\]|\\\\.)*\"\\s*)+);"));
    const QRegularExpression inPlace(QStringLiteral(
        "snprintf\\(\\s*\\w+\\s*,\\s*\\w+\\s*,\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)[,)]"));
    // A string literal, its text between the quotes.
    const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));

    QList<ReaderMessage> messages;
    const QDir sources(QStringLiteral(PELLTIDE_DISC_SOURCES));
    for (const QString& name : sources.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
        QFile file(sources.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        const QString code = QString::fromUtf8(file.readAll());
        const auto collect = [&](const QRegularExpression& pattern, int literals, bool named) {
            for (const QRegularExpressionMatch& match : pattern.globalMatch(code)) {
                QStringList pieces;
                for (const QRegularExpressionMatch& piece :
                     literal.globalMatch(match.captured(literals)))
                    pieces << piece.captured(1);
                bool ok = true;
                const QString text = literalText(pieces, &ok);
                if (!ok)
                    qFatal("an escape this test does not read in %s", qPrintable(name));
                // The plain copy of a message given as a value is not a message of its own.
                if (text == QLatin1String("%s"))
                    continue;
                messages.append({named ? name + QLatin1Char(':') + match.captured(1)
                                       : name + QStringLiteral(": in place"),
                                 text});
            }
        };
        collect(constant, 2, true);
        collect(inPlace, 1, false);
    }
    return messages;
}

// The German catalogue, installed for as long as this lives.
class GermanInstalled {
public:
    GermanInstalled() {
        if (!translator.load(QStringLiteral(":/i18n/pelltide-settings_de.qm")))
            qFatal("the German catalogue is not built in");
        QCoreApplication::installTranslator(&translator);
    }
    ~GermanInstalled() { QCoreApplication::removeTranslator(&translator); }
    GermanInstalled(const GermanInstalled&) = delete;
    GermanInstalled& operator=(const GermanInstalled&) = delete;

private:
    QTranslator translator;
};

QString readerText(const QString& text) {
    return discMessageText(text.toUtf8().constData());
}

} // namespace

class DiscMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void everyReaderMessageHasASourceText();
    void everyReaderMessageIsTranslated_data();
    void everyReaderMessageIsTranslated();
    void otherTextsPassUnchanged_data();
    void otherTextsPassUnchanged();
    void imagesGiveTranslatedMessages_data();
    void imagesGiveTranslatedMessages();
};

void DiscMessagesTest::everyReaderMessageHasASourceText() {
    const QList<ReaderMessage> messages = readerMessages();
    // The reader, the containers, the file table and the walk.
    QVERIFY(messages.size() >= 20);
    QStringList shown;
    for (const ReaderMessage& message : messages)
        shown << readerText(
            QString(message.text).replace(QLatin1String("%s"), QLatin1String("%1")));
    QStringList sources = discMessageSources();
    shown.sort();
    shown.removeDuplicates();
    sources.sort();
    // A source text with no message left behind it, or a message with no translation.
    QCOMPARE(sources, shown);
}

void DiscMessagesTest::everyReaderMessageIsTranslated_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("namesAValue");
    for (const ReaderMessage& message : readerMessages()) {
        QTest::newRow(qPrintable(message.name))
            << readerText(QString(message.text).replace(QLatin1String("%s"), sampleValue))
            << message.text.contains(QLatin1String("%s"));
    }
}

void DiscMessagesTest::everyReaderMessageIsTranslated() {
    QFETCH(QString, message);
    QFETCH(bool, namesAValue);
    // With no catalogue installed a message is its own translation, its value in place.
    QCOMPARE(translatedDiscMessage(message), message);

    const GermanInstalled german;
    const QString translated = translatedDiscMessage(message);
    QVERIFY2(translated != message, qPrintable(message));
    QCOMPARE(translated.contains(sampleValue), namesAValue);
    QCOMPARE(translated.count(QLatin1Char('\n')), message.count(QLatin1Char('\n')));
}

void DiscMessagesTest::otherTextsPassUnchanged_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a message of the toolkit side") << "That is a folder, not a disc image.";
    QTest::newRow("a reader message with more after it") << "Out of memory. And more.";
    QTest::newRow("a reader message cut short") << "That file could not be opened:\n  /x";
    QTest::newRow("empty") << "";
}

void DiscMessagesTest::otherTextsPassUnchanged() {
    QFETCH(QString, text);
    const GermanInstalled german;
    QCOMPARE(translatedDiscMessage(text), text);
}

void DiscMessagesTest::imagesGiveTranslatedMessages_data() {
    QTest::addColumn<QByteArray>("image"); // the file's bytes; empty: no file there
    QTest::addColumn<QString>("value");    // what the message names; "path" for the image's path
    QTest::addColumn<QString>("germanStart");

    const auto fixture = [](const char* name) {
        QFile file(testData + QLatin1Char('/') + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("%s is missing", name);
        return file.readAll();
    };
    QTest::newRow("RVZ") << fixture("z7we.rvz") << "rvz"
                         << "Das ist ein .rvz-Disc-Image";
    QTest::newRow("WIA") << fixture("z7we.wia") << "wia"
                         << "Das ist ein .wia-Disc-Image";
    QTest::newRow("Wii") << bytesOf(ownDisc().setGameCubeMagic(false).setWiiMagic(true).build())
                         << ""
                         << "Das ist ein Wii-Disc-Image.";
    QTest::newRow("not a disc image") << fixture("README.md") << ""
                                      << "Diese Datei ist kein Disc-Image";
    QTest::newRow("too small") << QByteArray(16, 'x') << ""
                               << "Die Datei ist zu klein";
    DiscBytes gcz = wrapGcz(ownDisc().build());
    putLe32(gcz, GczHeader::blockSize, 0);
    QTest::newRow("damaged container") << bytesOf(gcz) << ""
                                       << "Der Header dieser .gcz-Datei";
    QTest::newRow("CISO of the PSP") << bytesOf(cisoHeader(1, {1})) << ""
                                     << "Die Blockgröße dieser .ciso-Datei";
    QTest::newRow("truncated") << bytesOf(ownDisc().overrideFileTableOffset(0x7FFFFFF0).build())
                               << ""
                               << "Das Image endet mitten in seiner Dateitabelle";
    DiscImageBuilder tooLong = ownDisc();
    tooLong.addFile(std::string(600, 'd') + '/' + std::string(600, 'f'), generatedBytes(1, 9));
    QTest::newRow("path too long") << bytesOf(tooLong.build()) << ""
                                   << "Das Image enthält einen Pfad";
    QTest::newRow("cannot be opened") << QByteArray() << "path"
                                      << "Die Datei konnte nicht geöffnet werden:\n  ";
}

void DiscMessagesTest::imagesGiveTranslatedMessages() {
    QFETCH(QByteArray, image);
    QFETCH(QString, value);
    QFETCH(QString, germanStart);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Pelltide %1 disc.iso"));
    QString message;
    if (image.isEmpty()) {
        QVERIFY(!DiscReaderHandle(openDiscImage(path, &message)));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
        file.close();
        message = inspectDiscImage(path).message;
    }
    if (value == QLatin1String("path"))
        value = path;
    QVERIFY(!message.isEmpty());
    QCOMPARE(translatedDiscMessage(message), message);

    const GermanInstalled german;
    const QString translated = translatedDiscMessage(message);
    QVERIFY2(translated.startsWith(germanStart), qPrintable(translated));
    QVERIFY(translated.contains(value));
}

QTEST_MAIN(DiscMessagesTest)
#include "tst_discmessages.moc"
