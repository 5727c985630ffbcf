/*
 * Checks the Display tab from both sides: some tests write text to the session and look at the
 * controls, others work the controls and read the session or the saved file. Each test makes its
 * own MainWindow and then a DisplayControls that looks up pointers into it, so the window must be
 * created first and outlive them. The controls may be used only once complete() has held. Values
 * often read back in a tidied form, so the tables list the written text and the expected reading
 * separately.
 */
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// These strings serve both as the session's keys and as the names by which the rows are found.
const QString resScale = QStringLiteral("res_scale");
const QString fpsLimit = QStringLiteral("fps_limit");
const QString aspectKey = QStringLiteral("aspect");

// The controls inside the Display tab's purpose-made rows, each row named after its key.
struct DisplayControls {
    // The lookup happens once, here, and the window keeps ownership of the widgets. The backend
    // has no row around it: that combo box carries the key as its own name, so it is searched for
    // directly.
    explicit DisplayControls(MainWindow& window)
        : scaleSpin(inside<QDoubleSpinBox>(window, resScale)),
          rateSpin(inside<QDoubleSpinBox>(window, fpsLimit)),
          resolution(inside<QComboBox>(window, resScale)),
          ratio(inside<QComboBox>(window, aspectKey)),
          backend(window.findChild<QComboBox*>(QStringLiteral("backend"))),
          follow(inside<QCheckBox>(window, fpsLimit)),
          ratioEdit(inside<QLineEdit>(window, aspectKey)) {}

    // Finds a control by its type within the row, which works as long as the row has one of that
    // type. A missing row or control gives null, which complete() reports.
    template <typename T> static T* inside(MainWindow& window, const QString& key) {
        auto* row = window.findChild<QWidget*>(key);
        return row ? row->findChild<T*>() : nullptr;
    }

    // A renamed or missing control then fails the test at this check instead of crashing it at the
    // first use.
    bool complete() const {
        return scaleSpin && rateSpin && resolution && ratio && backend && follow && ratioEdit;
    }

    QDoubleSpinBox* scaleSpin = nullptr;
    QDoubleSpinBox* rateSpin = nullptr;
    QComboBox* resolution = nullptr;
    QComboBox* ratio = nullptr;
    QComboBox* backend = nullptr;
    QCheckBox* follow = nullptr;
    QLineEdit* ratioEdit = nullptr;
};

// The note under the resolution row.
QLabel* scaleNote(MainWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("scaleNote"));
}

// QComboBox has no call for the state of a single item, so this asks its model. A model of another
// type counts as disabled; the index must be within the list.
bool itemEnabled(const QComboBox* combo, int index) {
    const auto* model = qobject_cast<const QStandardItemModel*>(combo->model());
    return model && model->item(index)->isEnabled();
}

} // namespace

class DisplayTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void resolution_data();
    void resolution();
    void resolutionPresetsAreComputedFromTheRows();
    void resolutionNoteAndSpinBoxFollowTheChoice();
    void textThatIsNotANumberKeepsTheSpinBox();
    void frameRate_data();
    void frameRate();
    void frameRateZeroShowsNoLimit();
    void aspect_data();
    void aspect();
    void customAspectSavedShowsWhatTheGameUses_data();
    void customAspectSavedShowsWhatTheGameUses();
    void typedAspectTakesOnlyWhatTheGameReads_data();
    void typedAspectTakesOnlyWhatTheGameReads();
    void backendsThisComputerLacksAreShownButCannotBePicked();
};

void DisplayTabTest::resolution_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("readBack");
    // An empty text is a setting of its own and reads back empty, not as some computed scale.
    QTest::newRow("empty is automatic") << ""
                                        << "Automatic (follows the window)"
                                        << "";
    QTest::newRow("blank is automatic") << "  "
                                        << "Automatic (follows the window)"
                                        << "";
    // The scale counts in units of 448 rows, so 1 is the console's own height.
    QTest::newRow("1 is the console") << "1"
                                      << "640×448 (GameCube)"
                                      << "1";
    QTest::newRow("1.0 is the console") << "1.0"
                                        << "640×448 (GameCube)"
                                        << "1";
    // 720 / 448 is 1.60714, which is 1.607 to three decimals.
    QTest::newRow("1.607 is 720p") << "1.607"
                                   << "1280×720 (720p)"
                                   << "1.607";
    // The fourth decimal is rounded away before the presets are compared, so this still finds
    // 720p.
    QTest::newRow("1.6071 is 720p") << "1.6071"
                                    << "1280×720 (720p)"
                                    << "1.607";
    QTest::newRow("a preset without a name") << "1.714"
                                             << "1366×768"
                                             << "1.714";
    // Close is not enough: 1.605 differs from 1.607 in the third decimal, so it stays custom.
    QTest::newRow("1.605 is custom") << "1.605"
                                     << "Custom…"
                                     << "1.605";
    QTest::newRow("1.6 is custom") << "1.6"
                                   << "Custom…"
                                   << "1.6";
    // The accepted range is 0.5 to 7. A value outside it moves to the nearer end and, as neither
    // end is a preset, shows as custom.
    QTest::newRow("7.5 clamps to 7") << "7.5"
                                     << "Custom…"
                                     << "7";
    QTest::newRow("0.1 clamps to 0.5") << "0.1"
                                       << "Custom…"
                                       << "0.5";
    QTest::newRow("a huge number clamps") << "1e300"
                                          << "Custom…"
                                          << "7";
    // The test looks for this row's tag and then writes under the other spelling of the key. 1080
    // / 448 is 2.4107, hence 2.411.
    QTest::newRow("key in another spelling") << "2.411"
                                             << "1920×1080 (1080p)"
                                             << "2.411";
}

void DisplayTabTest::resolution() {
    QFETCH(QString, written);
    QFETCH(QString, selected);
    QFETCH(QString, readBack);
    MainWindow window;
    const DisplayControls controls(window);
    QVERIFY(controls.complete());
    // The tag picks the key, so renaming that row would quietly turn it into an ordinary res_scale
    // case.
    const QString key = QString(QTest::currentDataTag()).startsWith(QLatin1String("key in"))
                            ? QStringLiteral("PELLTIDE_RES_SCALE")
                            : resScale;
    QVERIFY(window.session().setValue(key, written));
    QCOMPARE(controls.resolution->currentText(), selected);
    // Read under the usual key whatever key was written, which shows that both spellings reach one
    // setting.
    QCOMPARE(window.session().value(resScale), readBack);
    QCOMPARE(controls.scaleSpin->isEnabled(), selected == QStringLiteral("Custom…"));
}

void DisplayTabTest::resolutionPresetsAreComputedFromTheRows() {
    MainWindow window;
    const DisplayControls controls(window);
    QVERIFY(controls.complete());
    // Each number is a height divided by 448, to three decimals: 480 gives 1.071, 768 gives 1.714
    // and 2160 gives 4.821. The empty first entry is the automatic choice, and the last is a
    // marker for the custom choice, not a scale.
    const QStringList expected{"",      "1",     "1.071", "1.205", "1.286",       "1.607",
                               "1.714", "1.786", "2.009", "2.411", "2.679",       "3.214",
                               "3.571", "4.018", "4.821", "6.429", "\u0001custom"};
    QStringList data;
    for (int i = 0; i < controls.resolution->count(); ++i)
        data << controls.resolution->itemData(i).toString();
    QCOMPARE(data, expected);
}

void DisplayTabTest::resolutionNoteAndSpinBoxFollowTheChoice() {
    MainWindow window;
    window.show();
    // A widget counts as visible only while its parents are shown too, so the checks on the note
    // need a window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const DisplayControls controls(window);
    QVERIFY(controls.complete());
    QLabel* note = scaleNote(window);
    QVERIFY(note);
    QVERIFY(!note->isVisible());

    // The custom choice is the last item, whatever the number of presets.
    controls.resolution->setCurrentIndex(controls.resolution->count() - 1);
    QVERIFY(controls.scaleSpin->isEnabled());
    QVERIFY(note->isVisible());
    // 896 is 2 × 448, so the spin box stands at 2 when the custom choice is first made.
    QCOMPARE(note->text(), QStringLiteral("Renders 896 rows."));
    controls.scaleSpin->setValue(1.5);
    // 1.5 × 448 is 672; the note follows the spin box at once.
    QCOMPARE(note->text(), QStringLiteral("Renders 672 rows."));
    QCOMPARE(window.session().value(resScale), QStringLiteral("1.5"));

    // Index 1 is the preset with scale 1. The note stays visible for presets but changes its text.
    controls.resolution->setCurrentIndex(1);
    QVERIFY(!controls.scaleSpin->isEnabled());
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QStringLiteral("The height is exact. The width follows the aspect ratio."));

    // Index 0 is the automatic choice, which has no fixed height to describe.
    controls.resolution->setCurrentIndex(0);
    QVERIFY(!controls.scaleSpin->isEnabled());
    QVERIFY(!note->isVisible());
}

void DisplayTabTest::textThatIsNotANumberKeepsTheSpinBox() {
    MainWindow window;
    const DisplayControls controls(window);
    QVERIFY(controls.complete());
    QVERIFY(window.session().setValue(resScale, QStringLiteral("3.3")));
    // The session accepts the text, but the spin box cannot show it and stays at 3.3. As the row
    // turns to custom, 3.3 is also what the session reads back.
    QVERIFY(window.session().setValue(resScale, QStringLiteral("abc")));
    QCOMPARE(controls.resolution->currentText(), QStringLiteral("Custom…"));
    QCOMPARE(window.session().value(resScale), QStringLiteral("3.3"));
    // A preset also moves the spin box, so Custom… starts from the file's value.
    QVERIFY(window.session().setValue(resScale, QStringLiteral("2.411")));
    // QCOMPARE compares doubles with a small tolerance, so the spin box's rounding does no harm
    // here.
    QCOMPARE(controls.scaleSpin->value(), 2.411);
}

void DisplayTabTest::frameRate_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("follows");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("empty follows the display") << "" << true << "";
    // Unlike the resolution, a rate that is no number does not keep an earlier value: it falls
    // back to following the display and reads back empty.
    QTest::newRow("not a number follows the display") << "fast" << true << "";
    QTest::newRow("0 is no limit") << "0" << false << "0";
    // Spaces around the number are dropped on reading.
    QTest::newRow("a cap") << " 30 " << false << "30";
    QTest::newRow("two decimals") << "59.94" << false << "59.94";
    // 59.999 becomes 60.00 at two decimals, and the trailing zeros are left out.
    QTest::newRow("rounded to two decimals") << "59.999" << false << "60";
    QTest::newRow("clamped") << "2000" << false << "1000";
    // The range is 0 to 1000. Clamping -5 gives 0, which means no cap, so a negative number ends
    // up as no limit.
    QTest::newRow("negative clamps to no limit") << "-5" << false << "0";
}

void DisplayTabTest::frameRate() {
    QFETCH(QString, written);
    QFETCH(bool, follows);
    QFETCH(QString, readBack);
    MainWindow window;
    const DisplayControls controls(window);
    QVERIFY(controls.complete());
    QVERIFY(window.session().setValue(fpsLimit, written));
    QCOMPARE(controls.follow->isChecked(), follows);
    // The spin box and the check box exclude each other: a rate can be entered only while the
    // display is not followed.
    QCOMPARE(controls.rateSpin->isEnabled(), !follows);
    QCOMPARE(window.session().value(fpsLimit), readBack);
}

void DisplayTabTest::frameRateZeroShowsNoLimit() {
    MainWindow window;
    const DisplayControls controls(window);
    QVERIFY(controls.complete());
    QVERIFY(window.session().setValue(fpsLimit, QStringLiteral("0")));
    // At 0 the spin box shows words in place of the number.
    QCOMPARE(controls.rateSpin->text(), QStringLiteral("No limit"));
    controls.follow->setChecked(true);
    QVERIFY(!controls.rateSpin->isEnabled());
    // Following the display is stored as an empty text. It must not leave the 0 behind, since that
    // means no limit.
    QCOMPARE(window.session().value(fpsLimit), QString());
}

void DisplayTabTest::aspect_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("editEnabled");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("empty matches the window") << ""
                                              << "Match the window" << false << "";
    QTest::newRow("a named ratio") << "16:9"
                                   << "16:9" << false << "16:9";
    QTest::newRow("another ratio") << "16:10"
                                   << "Custom…" << true << "16:10";
    // The leading space keeps this from matching the listed 16:9, so the field shows it as
    // written. Only the reading is trimmed, to "16:9".
    QTest::newRow("comparison is exact") << " 16:9"
                                         << "Custom…" << true << "16:9";
    // Even a word that is no ratio stays in the field and reads back as it is.
    QTest::newRow("anything else is kept") << "wide"
                                           << "Custom…" << true << "wide";
}

void DisplayTabTest::aspect() {
    QFETCH(QString, written);
    QFETCH(QString, selected);
    QFETCH(bool, editEnabled);
    QFETCH(QString, readBack);
    MainWindow window;
    const DisplayControls controls(window);
    QVERIFY(controls.complete());
    // Moves the row off its starting state first, so that the empty case has to bring about a real
    // change.
    QVERIFY(window.session().setValue(QStringLiteral("aspect"), QStringLiteral("5:4")));
    QVERIFY(window.session().setValue(aspectKey, written));
    QCOMPARE(controls.ratio->currentText(), selected);
    QCOMPARE(controls.ratioEdit->isEnabled(), editEnabled);
    // A listed ratio or an empty value must also clear the field, or the text of an earlier ratio
    // would remain beside it.
    QCOMPARE(controls.ratioEdit->text(), editEnabled ? written : QString());
    QCOMPARE(window.session().value(aspectKey), readBack);
}

void DisplayTabTest::customAspectSavedShowsWhatTheGameUses_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QByteArray>("saved");
    // With nothing to store, the file stays empty: not even a section header is added.
    QTest::newRow("left empty") << ""
                                << "Match the window"
                                << "" << QByteArray();
    QTest::newRow("not a ratio") << "0:9"
                                 << "Match the window"
                                 << "" << QByteArray();
    // The file started empty, so saving has to create the section along with the line.
    QTest::newRow("a ratio") << "16:10"
                             << "Custom…"
                             << "16:10" << QByteArray("[display]\naspect = 16:10\n");
}

// Save switches off a custom ratio that says nothing, and the row then shows what the game
// uses instead of an empty Custom… field.
void DisplayTabTest::customAspectSavedShowsWhatTheGameUses() {
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    QFETCH(QString, fieldText);
    QFETCH(QByteArray, saved);
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("pelltide.ini"));
    QFile file(ini);
    // An empty file rather than none, so that no example seeds it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    MainWindow window;
    window.loadFile(ini);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const DisplayControls controls(window);
    QVERIFY(controls.complete());
    // The field is enabled only for the custom choice, the last item, so this comes before any
    // typing.
    controls.ratio->setCurrentIndex(controls.ratio->count() - 1);
    controls.ratioEdit->setFocus();
    QTest::keyClicks(controls.ratioEdit, typed);

    // A click made in code does not move the focus, so saving must take the typed text while the
    // cursor is still in the field.
    window.findChild<QPushButton*>(QStringLiteral("save"))->click();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    // Looked at after saving, since it is the save that moves the row from custom back to matching
    // the window.
    QCOMPARE(controls.ratio->currentText(), selected);
    QCOMPARE(controls.ratioEdit->text(), fieldText);
    QCOMPARE(controls.ratioEdit->isEnabled(), !fieldText.isEmpty());
    // That change of the row must not count as a new edit, so the title carries no mark.
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelltide Settings"));
}

void DisplayTabTest::typedAspectTakesOnlyWhatTheGameReads_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("width and height") << "16:10"
                                      << "16:10"
                                      << "16:10";
    QTest::newRow("decimals on both sides") << "2.39:1"
                                            << "2.39:1"
                                            << "2.39:1";
    QTest::newRow("one decimal") << "1.85"
                                 << "1.85"
                                 << "1.85";
    // A refused key is skipped and typing goes on: without the x, "16x9" leaves 169, a valid
    // decimal.
    QTest::newRow("letters are refused") << "16x9"
                                         << "169"
                                         << "169";
    QTest::newRow("spaces are refused") << "16 : 9"
                                        << "16:9"
                                        << "16:9";
    // Only the second colon is lost. The 2 after it still arrives and joins the height, making
    // 4:32.
    QTest::newRow("a second colon is refused") << "4:3:2"
                                               << "4:32"
                                               << "4:32";
    QTest::newRow("a sign is refused") << "-1.5"
                                       << "1.5"
                                       << "1.5";
    // The session took 16 when the second digit was typed. The colon makes the text unfinished, so
    // that value stays.
    QTest::newRow("unfinished ratio keeps the last whole value") << "16:"
                                                                 << "16:"
                                                                 << "16";
    // Neither "0" nor "0:" nor "0:9" is a positive ratio, so no step of the typing writes a value.
    QTest::newRow("zero is not a ratio") << "0:9"
                                         << "0:9"
                                         << "";
}

// The custom field takes what the game reads: W:H with positive numbers, or a positive
// decimal. Anything else cannot be typed, and a ratio still being typed is not written.
void DisplayTabTest::typedAspectTakesOnlyWhatTheGameReads() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, readBack);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const DisplayControls controls(window);
    QVERIFY(controls.complete());
    controls.ratio->setCurrentIndex(controls.ratio->count() - 1);
    controls.ratioEdit->setFocus();
    // The keys arrive one by one, and the field judges each text on the way: 16:10 passes through
    // 1, 16, 16: and 16:1.
    QTest::keyClicks(controls.ratioEdit, typed);
    QCOMPARE(controls.ratioEdit->text(), shown);
    QCOMPARE(window.session().value(aspectKey), readBack);
}

void DisplayTabTest::backendsThisComputerLacksAreShownButCannotBePicked() {
#if !defined(Q_OS_LINUX)
    // QSKIP leaves the function, so on other systems the checks below are compiled but not run.
    QSKIP("The offered backends checked here are Linux's.");
#endif
    MainWindow window;
    const DisplayControls controls(window);
    QVERIFY(controls.complete());
    QComboBox* combo = controls.backend;
    const QStringList texts{QStringLiteral("Automatic (recommended)"),
                            QStringLiteral("Direct3D 12 (not on this computer)"),
                            QStringLiteral("Vulkan"),
                            QStringLiteral("Metal (not on this computer)"),
                            QStringLiteral("OpenGL (experimental)"),
                            QStringLiteral("OpenGL ES (experimental)")};
    // Runs parallel to the texts above, index by index. An experimental backend can still be
    // picked; one this computer lacks cannot.
    const QList<bool> enabled{true, false, true, false, true, true};
    for (int i = 0; i < combo->count(); ++i) {
        QCOMPARE(combo->itemText(i), texts[i]);
        QCOMPARE(itemEnabled(combo, i), enabled[i]);
    }
    // A file naming a backend this computer lacks still shows it, and saving keeps it.
    QVERIFY(window.session().setValue(QStringLiteral("backend"), QStringLiteral("d3d12")));
    // Disabling an item stops the player from picking it, not the program from selecting it, so
    // index 1, Direct3D 12, can become current.
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(window.session().value(QStringLiteral("backend")), QStringLiteral("d3d12"));
}

QTEST_MAIN(DisplayTabTest)
#include "tst_displaytab.moc"
