/*
 * Pins down the tables that describe the program's settings and input bindings. Some tests walk
 * the lists to check rules that must hold throughout, such as unique keys and matching choice
 * lists; others compare chosen texts, defaults and choices word for word. Lookups go through
 * findSetting(), which searches one index over settings and bindings and accepts several spellings
 * of a key. The tables are shared by all the tests and hold texts translated when they were built,
 * so the test that rebuilds them under a translator must build them again without it.
 */
#include "settings/Schema.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

namespace {

// Stands in for a German catalogue: answers a few Schema texts, and "Up" only when asked
// with the disambiguation that marks it as a direction.
class GermanSchemaTranslator : public QTranslator {
public:
    // No catalogue is loaded, so the base class would report an empty translator and
    // installTranslator() would return false.
    bool isEmpty() const override { return false; }

    // A null string means "no translation", and Qt then falls back to the source text. That is why
    // the unmatched cases return a null string and not the source.
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int) const override {
        if (qstrcmp(context, "Schema") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        // Checked before the plain texts, so "Up" is translated only with this disambiguation. Any
        // other text asked for with it counts as unknown.
        if (qstrcmp(disambiguation, "d-pad or stick direction") == 0)
            return text == QLatin1String("Up") ? QStringLiteral("Hoch") : QString();
        // The pointer may be null when no disambiguation is given, so it is tested before the
        // first character is read. Texts with some other disambiguation are left untranslated.
        if (disambiguation && *disambiguation)
            return {};
        if (text == QLatin1String("Off"))
            return QStringLiteral("Aus");
        if (text == QLatin1String("On (4x)"))
            return QStringLiteral("An (4x)");
        if (text == QLatin1String("Anti-aliasing"))
            return QStringLiteral("Kantenglättung");
        if (text == QLatin1String("D-pad"))
            return QStringLiteral("Steuerkreuz");
        return {};
    }
};

// Holds addresses, not copies, so the tests look at the lists themselves.
QList<const QList<Setting>*> settingLists() {
    return {&displaySettings(), &audioSettings(), &gameSettings(), &inputSettings()};
}

// Repeated keys are kept in the list on purpose: everyKeyOnceAndWellFormed() could not find them
// otherwise.
QStringList allKeys() {
    QStringList keys;
    for (const QList<Setting>* list : settingLists()) {
        for (const Setting& setting : *list)
            keys.append(setting.key);
    }
    for (const Binding& binding : keyboardBindings() + controllerBindings())
        keys.append(binding.key);
    return keys;
}

} // namespace

class SchemaTest : public QObject {
    Q_OBJECT

private slots:
    void listsHaveTheirSizes();
    void everyKeyOnceAndWellFormed();
    void settingsQuoteTheGame();
    void choicesAreConsistent();
    void bindingsAreInInput();
    void quotedTexts_data();
    void quotedTexts();
    void choiceLists_data();
    void choiceLists();
    void findsAnySpelling_data();
    void findsAnySpelling();
    void unknownKeyGivesEmptySetting();
    void bindingEntryInIndex();
    void rebuildTranslatesTexts();
    void groupAndDirectionLabels();
};

// The index must hold one entry for each setting and binding: 9 + 2 + 8 + 7 settings and 20 + 12
// bindings make 58. If two shared a key, the index would come out smaller. Adding a setting means
// changing both its list's number and the total.
void SchemaTest::listsHaveTheirSizes() {
    QCOMPARE(displaySettings().size(), 9);
    QCOMPARE(audioSettings().size(), 2);
    QCOMPARE(gameSettings().size(), 8);
    QCOMPARE(inputSettings().size(), 7);
    QCOMPARE(keyboardBindings().size(), 20);
    QCOMPARE(controllerBindings().size(), 12);
    QCOMPARE(schema().index.size(), 58);
}

void SchemaTest::everyKeyOnceAndWellFormed() {
    // Keys are written in lower case here, though a lookup accepts capitals too.
    const QRegularExpression iniKey(QStringLiteral("^[a-z0-9_]+$"));
    QSet<QString> seen;
    for (const QString& key : allKeys()) {
        QVERIFY2(iniKey.match(key).hasMatch(), qPrintable(key));
        // Has to come before the insert, or each key would count as its own duplicate.
        QVERIFY2(!seen.contains(key), qPrintable(key));
        seen.insert(key);
        // Looking up a key must lead back to the entry with that same key, so the lists and the
        // index agree.
        QCOMPARE(findSetting(key).key, key);
    }
}

// Settings must carry a text from the game, marked by docFromGame, as well as a label and help of
// their own. Bindings do not, as bindingEntryInIndex() checks, so they are left out of this loop.
void SchemaTest::settingsQuoteTheGame() {
    // A setting in a new section fails here until its name is added.
    const QStringList sections = {"display", "audio", "paths", "game", "discord", "debug", "input"};
    for (const QList<Setting>* list : settingLists()) {
        for (const Setting& setting : *list) {
            QVERIFY2(setting.docFromGame, qPrintable(setting.key));
            QVERIFY2(!setting.doc.isEmpty(), qPrintable(setting.key));
            QVERIFY2(!setting.label.isEmpty(), qPrintable(setting.key));
            QVERIFY2(!setting.help.isEmpty(), qPrintable(setting.key));
            QVERIFY2(sections.contains(setting.section), qPrintable(setting.key));
            // Asks the index as well as the list, since the flag has to reach the entry that
            // findSetting() returns.
            QVERIFY2(findSetting(setting.key).docFromGame, qPrintable(setting.key));
        }
    }
}

void SchemaTest::choicesAreConsistent() {
    for (const QList<Setting>* list : settingLists()) {
        for (const Setting& setting : *list) {
            // Labels and values are paired by position, so lists of different length would put a
            // label on the wrong value or on none.
            QCOMPARE(setting.choiceLabels.size(), setting.choiceValues.size());
            if (!setting.choiceValues.isEmpty()) {
                // A default outside the list could not be shown as one of the choices. The empty
                // string counts as a value here, as in the list for backend.
                QVERIFY2(setting.choiceValues.contains(setting.defaultValue),
                         qPrintable(setting.key));
                // A setting offers either a list of choices or a text for a check box, not both.
                QVERIFY2(setting.checkText.isEmpty(), qPrintable(setting.key));
            }
        }
    }
}

void SchemaTest::bindingsAreInInput() {
    // These names are also what groupTitle() is given for translation, so they are the English
    // source texts.
    const QStringList groups = {"Face buttons", "Shoulders and Start", "D-pad", "Control stick",
                                "C-stick"};
    for (const Binding& binding : keyboardBindings() + controllerBindings()) {
        QCOMPARE(binding.section, QStringLiteral("input"));
        QVERIFY2(groups.contains(binding.group), qPrintable(binding.key));
        QVERIFY2(!binding.defaultValue.isEmpty(), qPrintable(binding.key));
    }
    // The prefixes keep the two devices apart in the shared index: without them, the keyboard's A
    // and the controller's A would want the same key.
    for (const Binding& binding : keyboardBindings())
        QVERIFY(binding.key.startsWith(QLatin1String("key_")));
    for (const Binding& binding : controllerBindings())
        QVERIFY(binding.key.startsWith(QLatin1String("pad_")));
}

void SchemaTest::quotedTexts_data() {
    QTest::addColumn<QString>("key");
    // Names the member of Setting to compare; quotedTexts() turns the name into the text.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    QTest::newRow("res_scale help")
        << "res_scale"
        << "help"
        << "The resolution the game renders at, independent of your window size. Higher is "
           "sharper and costs graphics performance.";
    // This text explains three cases, 1, 0 and unset, which are also the three choices listed for
    // this key in choiceLists_data().
    QTest::newRow("fullscreen doc")
        << "fullscreen"
        << "doc"
        << "1 opens fullscreen and 0 a window. Unset, it is fullscreen under Steam's Game Mode "
           "(gamescope), which scales a window into the screen with black bars, and a window "
           "everywhere else.";
    QTest::newRow("pause check text") << "pause_on_focus_lost"
                                      << "checkText"
                                      << "Pause when you click away from the game";
    QTest::newRow("discord label") << "discord"
                                   << "label"
                                   << "Discord (Rich Presence)";
    QTest::newRow("discord check text") << "discord"
                                        << "checkText"
                                        << "Show what you're playing on Discord";
    // Backquotes belong to the text as stored, so code that shows it gets them too.
    QTest::newRow("overlay doc")
        << "overlay"
        << "doc"
        << "The debug overlay and menu. `menu` opens the menu straight away, `1` draws only the "
           "compact heads-up form.";
    // Line breaks are part of the stored text here and in the next two rows. Other texts, such as
    // the one for fullscreen, are a single line.
    QTest::newRow("keyboard doc")
        << "keyboard"
        << "doc"
        << "0 disables the keyboard pad. The keys below are then not installed at all,\nfor a "
           "machine that plays with a pad and wants them back.";
    QTest::newRow("trigger doc")
        << "pad_trigger_threshold"
        << "doc"
        << "How far a trigger has to be pulled to count as a press, as a fraction of\nfull "
           "travel. The console's L and R had a physical click near the bottom;\nthis is where "
           "that click goes.";
    QTest::newRow("rumble doc")
        << "pad_rumble"
        << "doc"
        << "1 enables force feedback. The game has its own rumble option too, and the\nshipped "
           "`no_pad_rumble` config key turns it off independently of both.";
    QTest::newRow("vsync default") << "vsync"
                                   << "defaultValue"
                                   << "0";
    // Defaults are strings and are compared character by character, so "0.240" would fail although
    // the number is the same.
    QTest::newRow("deadzone default") << "pad_deadzone"
                                      << "defaultValue"
                                      << "0.24";
    QTest::newRow("trigger default") << "pad_trigger_threshold"
                                     << "defaultValue"
                                     << "0.95";
    QTest::newRow("rumble strength default") << "pad_rumble_strength"
                                             << "defaultValue"
                                             << "100";
    QTest::newRow("prompts default") << "button_prompts"
                                     << "defaultValue"
                                     << "auto";
    // An empty default is a real expectation here, not a row left unfinished.
    QTest::newRow("textures default") << "textures"
                                      << "defaultValue"
                                      << "";
    // The section is not always the list or subject one would expect, so the rows here fix where a
    // key is written: language goes under [paths], overlay under [debug].
    QTest::newRow("language section") << "language"
                                      << "section"
                                      << "paths";
    QTest::newRow("audio section") << "audio"
                                   << "section"
                                   << "audio";
    QTest::newRow("overlay section") << "overlay"
                                     << "section"
                                     << "debug";
    QTest::newRow("unlock_all section") << "unlock_all"
                                        << "section"
                                        << "game";
    QTest::newRow("space bar") << "key_z"
                               << "defaultValue"
                               << "Space";
    // The stored name is "Return", not "Enter"; it has to match exactly.
    QTest::newRow("enter key") << "key_start"
                               << "defaultValue"
                               << "Return";
    // L is bound to a trigger, which moves gradually and so needs pad_trigger_threshold to count
    // as pressed, while Z in the next row is a shoulder button.
    QTest::newRow("L is a trigger axis") << "pad_l"
                                         << "defaultValue"
                                         << "lefttrigger";
    QTest::newRow("Z is a shoulder") << "pad_z"
                                     << "defaultValue"
                                     << "rightshoulder";
}

void SchemaTest::quotedTexts() {
    QFETCH(QString, key);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    const Setting& setting = findSetting(key);
    const QHash<QString, QString> fields = {
        {"label", setting.label},     {"checkText", setting.checkText},
        {"help", setting.help},       {"doc", setting.doc},
        {"section", setting.section}, {"defaultValue", setting.defaultValue},
    };
    // Catches a misspelt field name. QHash::value() gives an empty string for a missing name,
    // which would wrongly pass in the row that expects an empty default.
    QVERIFY(fields.contains(field));
    QCOMPARE(fields.value(field), expected);
}

// The order counts as well as the contents, since the lists are compared item by item.
void SchemaTest::choiceLists_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("labels");

    // Values are what the file holds and labels what the user reads: choosing "On (4x)" stands for
    // 4.
    QTest::newRow("msaa") << "msaa" << QStringList{"1", "4"} << QStringList{"Off", "On (4x)"};
    QTest::newRow("aniso") << "aniso" << QStringList{"1", "2", "4", "8", "16"}
                           << QStringList{"Off (as the console)", "2x", "4x", "8x", "16x"};
    // Both values have their own wording, and 1 comes before 0. The default, checked in
    // quotedTexts_data(), is 0, so the default need not be the first choice.
    QTest::newRow("vsync") << "vsync" << QStringList{"1", "0"}
                           << QStringList{"On (steadiest)", "Relaxed (more responsive)"};
    QTest::newRow("backend")
        << "backend" << QStringList{"", "d3d12", "vulkan", "metal", "opengl", "opengles"}
        << QStringList{
               "Automatic (recommended)", "Direct3D 12", "Vulkan", "Metal", "OpenGL", "OpenGL ES"};
    // An empty value is a choice of its own, apart from 0: it leaves the decision to the game.
    QTest::newRow("fullscreen") << "fullscreen" << QStringList{"", "1", "0"}
                                << QStringList{"Automatic (fullscreen in Steam's Game Mode)", "On",
                                               "Off"};
    QTest::newRow("language") << "language"
                              << QStringList{"",        "english", "german",  "french",
                                             "spanish", "italian", "japanese"}
                              << QStringList{"Disc default", "English", "German",  "French",
                                             "Spanish",      "Italian", "Japanese"};
    QTest::newRow("button_prompts")
        << "button_prompts" << QStringList{"auto",     "gamecube",  "xbox",    "playstation",
                                           "nintendo", "steamdeck", "generic", "keyboard"}
        << QStringList{"Automatic", "GameCube",   "Xbox",    "PlayStation",
                       "Nintendo",  "Steam Deck", "Generic", "Keyboard"};
    // A setting with two plain states has no lists at all, so code must allow for both being
    // empty.
    QTest::newRow("a switch has none") << "audio" << QStringList() << QStringList();
}

void SchemaTest::choiceLists() {
    QFETCH(QString, key);
    QFETCH(QStringList, values);
    QFETCH(QStringList, labels);

    QCOMPARE(findSetting(key).choiceValues, values);
    QCOMPARE(findSetting(key).choiceLabels, labels);
}

void SchemaTest::findsAnySpelling_data() {
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("key");

    QTest::newRow("as written") << "res_scale"
                                << "res_scale";
    QTest::newRow("capitals") << "RES_SCALE"
                              << "res_scale";
    // Blanks around the name are trimmed, the prefix is taken off and capitals are ignored, so
    // this finds res_scale.
    QTest::newRow("variable with blanks") << " PELLTIDE_RES_SCALE "
                                          << "res_scale";
    QTest::newRow("prefix in lower case") << "pelltide_msaa"
                                          << "msaa";
    QTest::newRow("binding") << "Key_A"
                             << "key_a";
    // The word is both a key and a section; the lookup must find the key.
    QTest::newRow("key named like its section") << "AUDIO"
                                                << "audio";
}

void SchemaTest::findsAnySpelling() {
    QFETCH(QString, spelling);
    QFETCH(QString, key);

    QVERIFY(isKnownSetting(spelling));
    QCOMPARE(findSetting(spelling).key, key);
}

// An unknown key is no error: findSetting() returns a Setting with nothing in it, so callers who
// need to tell the difference ask isKnownSetting(). The third name has only the prefix, which
// leaves no key once that is removed.
void SchemaTest::unknownKeyGivesEmptySetting() {
    for (const QString& key :
         {QStringLiteral("no_such_key"), QString(), QStringLiteral("PELLTIDE_")}) {
        QVERIFY(!isKnownSetting(key));
        const Setting& setting = findSetting(key);
        QVERIFY(setting.key.isEmpty());
        QVERIFY(setting.section.isEmpty());
        QVERIFY(setting.label.isEmpty());
        QVERIFY(setting.defaultValue.isEmpty());
        QVERIFY(setting.help.isEmpty());
        QVERIFY(setting.doc.isEmpty());
        QVERIFY(setting.choiceValues.isEmpty());
        // The flag must be false as well, so that an empty entry never claims to quote the game.
        QVERIFY(!setting.docFromGame);
    }
}

// The index holds bindings in the form of a Setting with key, section, label and default filled
// in. Help, texts and choices stay empty, so code that shows them must cope with that.
void SchemaTest::bindingEntryInIndex() {
    QVERIFY(isKnownSetting(QStringLiteral("key_a")));
    const Setting& keyA = findSetting(QStringLiteral("key_a"));
    QCOMPARE(keyA.section, QStringLiteral("input"));
    QCOMPARE(keyA.label, QStringLiteral("A"));
    QCOMPARE(keyA.defaultValue, QStringLiteral("X"));
    QVERIFY(keyA.help.isEmpty());
    QVERIFY(keyA.doc.isEmpty());
    QVERIFY(keyA.checkText.isEmpty());
    QVERIFY(keyA.choiceValues.isEmpty());
    QVERIFY(!keyA.docFromGame);

    // Three keyboard bindings are labelled "Up"; only the group tells them apart.
    int ups = 0;
    // Adding the comparison counts it as 1 or 0. The result is one "Up" each for the D-pad, the
    // control stick and the C-stick.
    for (const Binding& binding : keyboardBindings())
        ups += binding.label == QLatin1String("Up");
    QCOMPARE(ups, 3);
}

void SchemaTest::rebuildTranslatesTexts() {
    GermanSchemaTranslator german;
    QCoreApplication::installTranslator(&german);
    // Installing a translator does not change texts that are already stored; they are translated
    // while the tables are built.
    rebuildSchema();
    // Copied by value, because the second rebuild would replace what a reference points to.
    const Setting msaa = findSetting(QStringLiteral("msaa"));
    const QStringList fullscreenLabels = findSetting(QStringLiteral("fullscreen")).choiceLabels;
    // The translator is removed and the tables are rebuilt before anything is compared. A failing
    // QCOMPARE returns at once and would otherwise leave German texts for the tests that follow,
    // and Qt with a pointer to a destroyed object.
    QCoreApplication::removeTranslator(&german);
    rebuildSchema();

    QCOMPARE(msaa.label, QStringLiteral("Kantenglättung"));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(msaa.choiceLabels, (QStringList{"Aus", "An (4x)"}));
    // Only what the user reads is translated. The values go into the file and must stay the same
    // in each language, and the text from the game stays in English.
    QCOMPARE(msaa.choiceValues, (QStringList{"1", "4"}));
    QCOMPARE(msaa.doc, QStringLiteral("Multisampling. Init-time only. 1 is the default and 4 is "
                                      "the only other value worth setting."));
    // "Off" is one source text used by several settings, so a single translation reaches them all.
    QCOMPARE(fullscreenLabels.last(), QStringLiteral("Aus"));
    // Binding labels are kept in English and translated where they are shown.
    QCOMPARE(keyboardBindings().at(8).label, QStringLiteral("Up"));
    // Shows that the second rebuild really brought the English texts back.
    QCOMPARE(findSetting(QStringLiteral("msaa")).choiceLabels.first(), QStringLiteral("Off"));
}

// These two functions translate at the moment of the call, so no rebuild is needed. The results
// are gathered first and compared after the translator is gone, so a failure cannot leave it
// installed.
void SchemaTest::groupAndDirectionLabels() {
    GermanSchemaTranslator german;
    QCoreApplication::installTranslator(&german);
    const QStringList shown = {
        groupTitle(QStringLiteral("D-pad")),     groupTitle(QStringLiteral("Sticks")),
        groupTitle(QStringLiteral("d-pad")),     directionLabel(QStringLiteral("Up")),
        directionLabel(QStringLiteral("Start")), directionLabel(QStringLiteral("up"))};
    QCoreApplication::removeTranslator(&german);

    // Names are matched exactly: "D-pad" and "Up" are translated, while "d-pad", "up" and names
    // without a translation come back unchanged.
    QCOMPARE(shown, (QStringList{"Steuerkreuz", "Sticks", "d-pad", "Hoch", "Start", "up"}));
    // With the translator removed, the same calls give English again, so no translated text was
    // kept from before.
    QCOMPARE(groupTitle(QStringLiteral("D-pad")), QStringLiteral("D-pad"));
    QCOMPARE(directionLabel(QStringLiteral("Up")), QStringLiteral("Up"));
}

// Starts a QCoreApplication without a GUI, which is enough here, as translation needs only the
// core library.
QTEST_GUILESS_MAIN(SchemaTest)
#include "tst_schema.moc"
