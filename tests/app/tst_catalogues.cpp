// The translation catalogues against the program's source texts: every text that lupdate finds
// in the code is in each catalogue, finished, with the same placeholders and markup; nothing in
// a catalogue is left over from texts the code no longer has; and each compiled catalogue that
// is built into the program answers.

#include "ui/form/ValueText.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message element of a .ts file. Context, source and comment together identify it;
// translations and type say how far it has been translated.
struct Message {
    QString context;
    QString source;
    QString comment; // the disambiguation
    // One text, or one per plural form of a counted message.
    QStringList translations;
    QString type; // "unfinished", "obsolete", "vanished" or empty for a finished translation
};

// The null characters keep the parts apart: without them, context "ab" with source "c" would share
// a key with "a" and "bc". XML text cannot hold a null character, so no part can imitate the
// separator.
QString messageKey(const Message& message) {
    return message.context + QChar(0) + message.source + QChar(0) + message.comment;
}

// The translation element's text, or the text of each of its plural forms.
void readTranslations(QXmlStreamReader& xml, QStringList& translations) {
    QString text;
    // Expects the reader on the translation's start tag and leaves it on the matching end tag, so
    // readCatalogue can go on from there. Broken XML ends the loop too, and readCatalogue then
    // reports the error.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            translations << xml.readElementText();
        else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
    }
    // In a counted message the text gathered here is only the white space between the plural
    // forms, so it is dropped. An empty translation still gives one empty string, which lets
    // catalogueIsComplete report it rather than loop over nothing.
    if (translations.isEmpty())
        translations << text;
}

// Every message of a .ts file, by context, source text and disambiguation.
QHash<QString, Message> readCatalogue(const QString& path, QString* error) {
    QHash<QString, Message> messages;
    QFile file(path);
    // The error is written only on failure, so callers pass in an empty string and test whether it
    // is still empty.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // A context's name comes before its messages, so it holds for each of them until the
            // next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting afresh keeps a disambiguation or translations from carrying over into a
            // message that has none.
            message = Message{context, {}, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            readTranslations(xml, message.translations);
            // The translation follows the source and the comment within a message, so the key is
            // complete by now.
            messages.insert(messageKey(message), message);
        }
    }
    // A file cut off halfway still returns the messages read before the break; the error alone
    // tells the caller not to rely on them.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Sorting lets a translation change the word order: "%2 of %1" compares equal to "%1 of %2", while
// a marker lost or doubled still shows.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// "%1", "%2" and so on, each as often as it occurs.
QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    return sorted(found);
}

// Markup tags by name, opening and closing, each as often as it occurs.
QStringList tags(const QString& text) {
    // The whole match is kept, slash included, but not the attributes: "<b>Open</b>" gives "<b"
    // and "</b", so a missing closing tag counts as a difference.
    static const QRegularExpression tag(QStringLiteral("</?([A-Za-z]+)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : tag.globalMatch(text))
        found << match.captured();
    return sorted(found);
}

// Rows for catalogueIsComplete only. compiledCatalogueAnswers lists its languages itself, with the
// expected texts, so a new language needs a row there as well.
const QStringList languages{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};

} // namespace

// Qt Test runs initTestCase first and skips the tests if it fails, so they can count on inCode
// being filled. Each _data function supplies the rows for the test of the same name.
class CataloguesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogueIsComplete_data();
    void catalogueIsComplete();
    void compiledCatalogueAnswers_data();
    void compiledCatalogueAnswers();

private:
    // The texts lupdate finds in the sources; the tests only read it.
    QHash<QString, Message> inCode;
    QTemporaryDir folder;
};

void CataloguesTest::initTestCase() {
    QVERIFY(folder.isValid());
    // A new file in an empty folder: lupdate merges into a .ts file that exists, and entries from
    // an earlier run would pass for texts in the code.
    const QString found = folder.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    // lupdate's error output joins its normal output, so the failure message below can show both.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(PELLTIDE_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(PELLTIDE_SOURCE_DIR), QStringLiteral("-ts"), found});
    // Waits up to two minutes; false also when lupdate could not be started.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    QString error;
    inCode = readCatalogue(found, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A floor, not a count to keep up to date: a scan that finds hardly any texts stops here
    // instead of making nearly every catalogue entry look left over.
    QVERIFY(inCode.size() > 200);
}

void CataloguesTest::catalogueIsComplete_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void CataloguesTest::catalogueIsComplete() {
    QFETCH(QString, language);
    QString error;
    const QHash<QString, Message> catalogue = readCatalogue(
        QStringLiteral(PELLTIDE_CATALOGUE_DIR "/pelltide-settings_%1.ts").arg(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Problems are gathered rather than failing at the first, so one run lists everything a
    // translator has to do.
    QStringList problems;
    for (const Message& source : std::as_const(inCode)) {
        const QString where = source.context + QStringLiteral(": \"") + source.source + '"';
        const auto found = catalogue.constFind(messageKey(source));
        if (found == catalogue.cend()) {
            problems << QStringLiteral("missing ") + where;
            continue;
        }
        // Any type counts, so a text the code uses but the catalogue marks as obsolete is reported
        // too. Its placeholders and markup are not compared.
        if (!found->type.isEmpty()) {
            problems << QStringLiteral("not finished ") + where;
            continue;
        }
        // Each plural form is held against the same source text, and at most one problem is noted
        // for each.
        for (const QString& translation : found->translations) {
            if (translation.isEmpty())
                problems << QStringLiteral("not finished ") + where;
            else if (placeholders(translation) != placeholders(source.source))
                problems << QStringLiteral("placeholders differ ") + where;
            else if (tags(translation) != tags(source.source))
                problems << QStringLiteral("markup differs ") + where;
        }
    }
    // The other direction. A source text that was reworded therefore shows up twice: the new
    // wording as missing, the old one as left over.
    for (const Message& entry : catalogue) {
        if (!inCode.contains(messageKey(entry)))
            problems << QStringLiteral("left over ") + entry.context + QStringLiteral(": \"") +
                            entry.source + '"';
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Ours and Qt's own, both embedded: a Windows player's system has no catalogue of Qt's. A
// percentage and a number read as the language writes them.
void CataloguesTest::compiledCatalogueAnswers_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("dontSave");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("qtCancel");
    QTest::addColumn<QString>("qtSpace");
    QTest::addColumn<QString>("number");
    // The percentage is expected with a no-break space before the sign, so an ordinary space there
    // fails the comparison.
    QTest::newRow("de") << "de"
                        << "Anzeige"
                        << "Nicht speichern"
                        << "100\u00a0%"
                        << "Abbrechen"
                        << "Leertaste"
                        << "0,24";
    QTest::newRow("es") << "es"
                        << "Pantalla"
                        << "No guardar"
                        << "100\u00a0%"
                        << "Cancelar"
                        << "Espacio"
                        << "0,24";
    QTest::newRow("fr") << "fr"
                        << "Affichage"
                        << "Ne pas enregistrer"
                        << "100\u00a0%"
                        << "Annuler"
                        << "Espace"
                        << "0,24";
}

void CataloguesTest::compiledCatalogueAnswers() {
    QFETCH(QString, language);
    QFETCH(QString, display);
    QFETCH(QString, dontSave);
    QFETCH(QString, percent);
    QFETCH(QString, qtCancel);
    QFETCH(QString, qtSpace);
    QFETCH(QString, number);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/pelltide-settings_%1.qm").arg(language)));
    // Asks the translator directly, before it is installed. A text it does not have comes back
    // empty and fails the comparison.
    QCOMPARE(translator.translate("MainWindow", "Display"), display);
    QCOMPARE(translator.translate("MainWindow", "Don't Save"), dontSave);
    // The two display functions are given only a number, so the language has to reach them through
    // the application's translator and the default locale.
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(language));
    QCOMPARE(displayPercent(100), percent);
    QCOMPARE(displayDecimal2(0.24), number);
    // Put back so that the next row does not start with this language's number format or texts.
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&translator);

    // Qt's texts are looked up under the contexts Qt itself uses, in a translator of their own, so
    // neither catalogue can answer for the other.
    QTranslator qtTranslator;
    QVERIFY(qtTranslator.load(QStringLiteral(":/i18n/qtbase_%1.qm").arg(language)));
    QCOMPARE(qtTranslator.translate("QPlatformTheme", "Cancel"), qtCancel);
    QCOMPARE(qtTranslator.translate("QShortcut", "Space"), qtSpace);
}

// A core application is enough for translators and locales, so the test runs without a display.
QTEST_GUILESS_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
