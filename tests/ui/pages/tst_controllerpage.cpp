/*
 * Feeds short settings texts to a window, opens its controller page and compares three views of
 * each value: what the widget shows, what the session answers and what is saved back. Widgets are
 * found by object name, which for drop-downs and slider rows is the settings key itself. Each test
 * that needs a window builds its own WindowScene and loads the text before asking for the page, so
 * no state passes from one test to the next. The tests with a _data partner run once per row of
 * that table.
 */
#include "input/PadButtonLabels.h"
#include "settings/Schema.h"
#include "ui/WindowScene.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QtTest>
#include <SDL.h>

namespace {

// SDL's own names, in its order, of the buttons from "a" to "dpright" and of the two
// triggers: the drop-downs offer these.
QStringList sdlControllerNames() {
    QStringList names;
    // This relies on SDL numbering its buttons without gaps: "a" is 0 and "dpright" is 14, so the
    // loop yields 15 names and the two triggers make 17. Triggers are axes in SDL, hence the
    // separate lookup below.
    for (int button = SDL_CONTROLLER_BUTTON_A; button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++button)
        names.append(QString::fromLatin1(
            SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button))));
    names.append(
        QString::fromLatin1(SDL_GameControllerGetStringForAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT)));
    names.append(
        QString::fromLatin1(SDL_GameControllerGetStringForAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)));
    return names;
}

// Filled during static initialization, before main creates the application object.
const QStringList controllerNames = sdlControllerNames();

const QString unsavedTitle = QStringLiteral("Pelltide Settings (unsaved changes)");

// Gives null when the page has no combo box of that name. The type is part of the search, so
// another kind of widget with the same name would not match.
QComboBox* dropDownFor(QWidget* page, const Binding& binding) {
    return page->findChild<QComboBox*>(binding.key);
}

// Reads the data stored with each item, not its label: the label is wording for the player, the
// data is the name used in the file.
QStringList itemValues(const QComboBox* combo) {
    QStringList values;
    for (int i = 0; i < combo->count(); ++i)
        values.append(combo->itemData(i).toString());
    return values;
}

// The value label beside the slider of `key`.
QLabel* sliderLabel(QWidget* page, const QString& key) {
    // Here the key names the row around the slider, so the label is looked up inside it by type
    // alone. A second QLabel in the row could make the result ambiguous.
    auto* row = page->findChild<QWidget*>(key);
    return row ? row->findChild<QLabel*>() : nullptr;
}

} // namespace

class ControllerPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultsInEveryDropDown();
    void unknownNameKeptAtTheEnd_data();
    void unknownNameKeptAtTheEnd();
    void sliders_data();
    void sliders();
    void notANumberSavesTheDefault();
    void resetController();
};

void ControllerPageTest::initTestCase() {
    // Moves the standard paths to test directories, so the user's own settings stay out of the
    // tests. It has to happen before a window is built.
    QStandardPaths::setTestModeEnabled(true);
}

void ControllerPageTest::defaultsInEveryDropDown() {
    WindowScene scene;
    QVERIFY(scene.isValid());
    // The text has a section but no keys, so everything shown below comes from the defaults.
    scene.load(QByteArrayLiteral("[display]\n"));
    QWidget* page = scene.showControlsPage(QStringLiteral("controllerPage"));
    QVERIFY(page);

    for (const Binding& binding : controllerBindings()) {
        QComboBox* combo = dropDownFor(page, binding);
        QVERIFY2(combo, qPrintable(binding.key));
        // The exact comparison also shows that no default needed an extra item at the end.
        QCOMPARE(itemValues(combo), controllerNames);
        QCOMPARE(combo->currentData().toString(), binding.defaultValue);
        QCOMPARE(combo->currentText(), padButtonLabel(PadFamily::Generic, binding.defaultValue));
        QCOMPARE(combo->toolTip(), QString());
    }
    // With no controller of a known make, the buttons are named by their places.
    const auto shownFor = [page](const char* key) {
        return page->findChild<QComboBox*>(QLatin1String(key))->currentText();
    };
    QCOMPARE(shownFor("pad_a"), QStringLiteral("A (bottom)"));
    QCOMPARE(shownFor("pad_z"), QStringLiteral("Right shoulder"));
    QCOMPARE(shownFor("pad_l"), QStringLiteral("Left trigger"));
    QCOMPARE(shownFor("pad_dpad_up"), QStringLiteral("D-pad up"));
    // The session answers with the default even though the file has no such line.
    QCOMPARE(scene.window.session().value(QStringLiteral("pad_z")),
             QStringLiteral("rightshoulder"));
    QCOMPARE(scene.window.session().value(QStringLiteral("pad_l")), QStringLiteral("lefttrigger"));
}

void ControllerPageTest::unknownNameKeptAtTheEnd_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // The listed name is "b" and the comparison minds case, so "B" counts as unknown.
    QTest::newRow("a listed name in capitals") << "pad_b"
                                               << "B";
    // SDL numbers its paddles after "dpright", where the list of names stops.
    QTest::newRow("an SDL name the list lacks") << "pad_z"
                                                << "paddle1";
    // An empty value is kept as an entry of its own and is not replaced by the default.
    QTest::newRow("empty") << "pad_dpad_up"
                           << "";
}

// A name the list lacks is shown, saved back unchanged, and added once however often the
// file is read again.
void ControllerPageTest::unknownNameKeptAtTheEnd() {
    QFETCH(QString, key);
    QFETCH(QString, value);

    WindowScene scene;
    QVERIFY(scene.isValid());
    const QByteArray file = inputSection(QStringLiteral("%1 = %2\n").arg(key, value).toUtf8());
    scene.load(file);
    // The second load meets the item added by the first. Adding it again would leave 19 items
    // instead of 18.
    scene.load(file);
    QWidget* page = scene.showControlsPage(QStringLiteral("controllerPage"));
    QVERIFY(page);

    for (const Binding& binding : controllerBindings()) {
        const QComboBox* combo = dropDownFor(page, binding);
        if (binding.key != key) {
            QCOMPARE(itemValues(combo), controllerNames);
            continue;
        }
        QCOMPARE(itemValues(combo), controllerNames + QStringList{value});
        // Indexes start at 0, so after 17 listed names the added one sits at index 17.
        QCOMPARE(combo->currentIndex(), int(controllerNames.size()));
        // The suffix belongs to the label only; the item's data and the session keep the bare
        // value.
        QCOMPARE(combo->currentText(), QStringLiteral("%1 (from the file)").arg(value));
    }
    QCOMPARE(scene.window.session().value(key), value);
    QCOMPARE(scene.saved(), file);
}

void ControllerPageTest::sliders_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("deadzone") << "pad_deadzone"
                              << "0.5"
                              << "0.5";
    QTest::newRow("deadzone in hundredths") << "pad_deadzone"
                                            << "0.333"
                                            << "0.33";
    // Numbers outside the range move to the nearest end: 1.5 becomes 0.9 here, and -1 becomes 0 in
    // the next row.
    QTest::newRow("deadzone above its top") << "pad_deadzone"
                                            << "1.5"
                                            << "0.9";
    QTest::newRow("deadzone below zero") << "pad_deadzone"
                                         << "-1"
                                         << "0";
    // Text that is no number has no nearest end, so the slider takes the default, 0.24.
    QTest::newRow("deadzone not a number") << "pad_deadzone"
                                           << "abc"
                                           << "0.24";
    QTest::newRow("trigger above its top") << "pad_trigger_threshold"
                                           << "0.97"
                                           << "0.95";
    QTest::newRow("trigger below its bottom") << "pad_trigger_threshold"
                                              << "0.05"
                                              << "0.1";
    // The default equals the top of the range, 0.95, so this row and the one for 0.97 expect the
    // same result by different ways.
    QTest::newRow("trigger empty") << "pad_trigger_threshold"
                                   << ""
                                   << "0.95";
    QTest::newRow("rumble strength") << "pad_rumble_strength"
                                     << "40"
                                     << "40";
    QTest::newRow("rumble strength above 100") << "pad_rumble_strength"
                                               << "250"
                                               << "100";
    QTest::newRow("rumble strength not a number") << "pad_rumble_strength"
                                                  << "loud"
                                                  << "100";
}

void ControllerPageTest::sliders() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, shown);

    WindowScene scene;
    QVERIFY(scene.isValid());
    scene.load(inputSection(QStringLiteral("%1 = %2\n").arg(key, value).toUtf8()));
    QWidget* page = scene.showControlsPage(QStringLiteral("controllerPage"));
    QVERIFY(page);

    // The session reports the slider's value, not the text of the file: 0.333 reads back as 0.33.
    QCOMPARE(scene.window.session().value(key), shown);
    // The percent sign is only shown. A strength of 40 is "40" in the session and "40%" on the
    // label.
    const QString suffix =
        key == QLatin1String("pad_rumble_strength") ? QStringLiteral("%") : QString();
    QLabel* label = sliderLabel(page, key);
    QVERIFY(label);
    QCOMPARE(label->text(), shown + suffix);
}

// A value the slider cannot show leaves it at the game's default, so saving switches the
// line off instead of writing the slider's minimum.
void ControllerPageTest::notANumberSavesTheDefault() {
    WindowScene scene;
    QVERIFY(scene.isValid());
    scene.load(inputSection("pad_deadzone = abc\npad_trigger_threshold = high\n"));
    // The old text stays readable behind the "# ", and no default is written in its place.
    QCOMPARE(scene.saved(), inputSection("# pad_deadzone = abc\n# pad_trigger_threshold = high\n"));
}

void ControllerPageTest::resetController() {
    WindowScene scene;
    QVERIFY(scene.isValid());
    // The first three lines do not belong to the controller's reset and must come through
    // unchanged. The pad_ lines all differ from the defaults, and the last holds a name the list
    // lacks, so the reset must also leave an added item.
    scene.load(inputSection("keyboard = 0\n"
                            "button_prompts = xbox\n"
                            "key_a = Z\n"
                            "pad_swap_sticks = 1\n"
                            "pad_deadzone = 0.5\n"
                            "pad_trigger_threshold = 0.5\n"
                            "pad_rumble = 0\n"
                            "pad_rumble_strength = 40\n"
                            "pad_a = b\n"
                            "pad_dpad_up = B\n"));
    QWidget* page = scene.showControlsPage(QStringLiteral("controllerPage"));
    QVERIFY(page);

    QPushButton* reset = page->findChild<QPushButton*>(QStringLiteral("resetController"));
    QVERIFY(reset);
    QTest::mouseClick(reset, Qt::LeftButton);

    // Covers the bindings the file never mentioned as well as the two it changed.
    for (const Binding& binding : controllerBindings())
        QCOMPARE(scene.window.session().value(binding.key), binding.defaultValue);
    // Nothing has been saved yet, so the reset by itself must count as a change.
    QCOMPARE(scene.window.windowTitle(), unsavedTitle);
    // Going back to a default switches the line off where it stands, which keeps the order of the
    // file.
    QCOMPARE(scene.saved(), inputSection("keyboard = 0\n"
                                         "button_prompts = xbox\n"
                                         "key_a = Z\n"
                                         "# pad_swap_sticks = 1\n"
                                         "# pad_deadzone = 0.5\n"
                                         "# pad_trigger_threshold = 0.5\n"
                                         "# pad_rumble = 0\n"
                                         "# pad_rumble_strength = 40\n"
                                         "# pad_a = b\n"
                                         "# pad_dpad_up = B\n"));
}

// Supplies a main that creates the application and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ControllerPageTest)
#include "tst_controllerpage.moc"
