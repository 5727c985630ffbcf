/*
 * Checks that MainWindow's rows match the settings schema: each key reaches one control, values
 * written through the session read back in the expected form, and unfamiliar choice values are
 * kept as extra items. Most tests write through the session and then look at the result there or
 * in the combo box named after the key. One test starts this same program again with an
 * environment variable set, and main then binds an unknown key instead of running the tests. That
 * second run is expected to crash, which is why it needs a process of its own.
 */
#include "settings/Schema.h"
#include "ui/MainWindow.h"
#include "ui/form/SettingBinder.h"

#include <QComboBox>
#include <QFrame>
#include <QProcess>
#include <QtTest>

namespace {

// Set for a run of this program that binds a key the schema lacks, and dies of it.
const char* const unknownKeyRun = "PELLTIDE_TEST_BIND_UNKNOWN_KEY";

// The drop-down of a choice row, named after its key.
QComboBox* comboOffering(MainWindow& window, const QString& key) {
    // The name must match exactly, in the schema's spelling; without a match the result is null,
    // which each caller checks before use.
    return window.findChild<QComboBox*>(key);
}

QStringList itemTexts(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

class MainWindowRowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void valuesReadBack_data();
    void valuesReadBack();
    void everySettingOfTheseTabsHasARow();
    void unknownKeysHaveNoRow();
    void everySettingHasAControlNamedAfterIt();
    void bindingAnUnknownKeyStopsTheProgram();
    void unknownChoiceValueIsKeptBeforeTheOpenGlItems();
    void unknownChoiceValueIsAddedOnce();
    void choiceValueDiffersOnlyInCase();
    void helpOpensForAnySpellingOfTheKey();
};

// Each row gives a key, the text written and the text expected back. Switches are reduced to "1"
// or "0", while choices return exactly what was written, offered or not. The last two rows vary
// the key instead: capitals, outer spaces and the PELLTIDE_ prefix must all lead to the msaa row.
void MainWindowRowsTest::valuesReadBack_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("switch: TRUE with spaces") << "audio"
                                              << " TRUE "
                                              << "1";
    QTest::newRow("switch: Yes") << "log_audio"
                                 << " Yes "
                                 << "1";
    QTest::newRow("switch: on") << "pause_on_focus_lost"
                                << "ON"
                                << "1";
    // Only recognised words turn a switch on, so a number other than zero does not count as true
    // here.
    QTest::newRow("switch: 2 is off") << "audio"
                                      << "2"
                                      << "0";
    QTest::newRow("switch: empty is off") << "audio"
                                          << ""
                                          << "0";
    QTest::newRow("choice: offered value") << "msaa"
                                           << "4"
                                           << "4";
    QTest::newRow("choice: empty value offered") << "fullscreen"
                                                 << ""
                                                 << "";
    QTest::newRow("choice: unknown value kept") << "aniso"
                                                << "3"
                                                << "3";
    QTest::newRow("choice: differs in case") << "backend"
                                             << "Vulkan"
                                             << "Vulkan";
    QTest::newRow("choice: unavailable backend") << "backend"
                                                 << "d3d12"
                                                 << "d3d12";
    QTest::newRow("key in capitals") << "MSAA"
                                     << "4"
                                     << "4";
    QTest::newRow("key with prefix") << " PELLTIDE_msaa "
                                     << "4"
                                     << "4";
}

void MainWindowRowsTest::valuesReadBack() {
    QFETCH(QString, key);
    QFETCH(QString, written);
    QFETCH(QString, readBack);
    MainWindow window;
    QVERIFY(window.session().setValue(key, written));
    // Read with the same spelling as the write, so both calls have to normalise the key alike.
    QCOMPARE(window.session().value(key), readBack);
}

void MainWindowRowsTest::everySettingOfTheseTabsHasARow() {
    MainWindow window;
    for (const QList<Setting>* list : {&displaySettings(), &audioSettings()}) {
        // Since setValue also accepts values that a choice does not offer, success here shows that
        // the key has a row, not that the default is among its items.
        for (const Setting& setting : *list)
            QVERIFY2(window.session().setValue(setting.key, setting.defaultValue),
                     qPrintable(setting.key));
    }
}

void MainWindowRowsTest::unknownKeysHaveNoRow() {
    MainWindow window;
    QVERIFY(!window.session().setValue(QStringLiteral("frame_graph"), QStringLiteral("1")));
    // An empty string is also a legitimate value, as for fullscreen above, so the result of
    // setValue is what tells an unknown key apart.
    QCOMPARE(window.session().value(QStringLiteral("frame_graph")), QString());
    QVERIFY(!window.session().showHelpFor(QStringLiteral("frame_graph")));
    QVERIFY(!window.session().setValue(QString(), QString()));
}

// Every setting and binding of the schema is shown by one control of the window, registered
// under its key and named after it, so nothing in the schema is left without a row; but for
// the button prompts, which the window leaves to the game's own menu.
void MainWindowRowsTest::everySettingHasAControlNamedAfterIt() {
    MainWindow window;
    QStringList keys;
    for (const QList<Setting>* list :
         {&displaySettings(), &audioSettings(), &gameSettings(), &inputSettings()}) {
        for (const Setting& setting : *list) {
            if (setting.key != QLatin1String("button_prompts"))
                keys.append(setting.key);
        }
    }
    for (const QList<Binding>* list : {&keyboardBindings(), &controllerBindings()}) {
        for (const Binding& binding : *list)
            keys.append(binding.key);
    }
    for (const QString& key : std::as_const(keys)) {
        // Exactly one match catches both a missing control and two sharing a name. The search is
        // for QWidget because the kind of control differs from key to key.
        QVERIFY2(window.findChildren<QWidget*>(key).size() == 1, qPrintable(key));
        // Writing back the value just read needs no knowledge of the valid values, and it fails if
        // the key is not registered with the session.
        QVERIFY2(window.session().setValue(key, window.session().value(key)), qPrintable(key));
    }
}

// A misspelt key in the window's code would bind a control to no key at all; building the
// window stops instead, naming the key.
void MainWindowRowsTest::bindingAnUnknownKeyStopsTheProgram() {
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Added to a copy of the current environment, so the child keeps whatever settings this run
    // needs to start a GUI application.
    environment.insert(QLatin1String(unknownKeyRun), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(run.waitForFinished());
    // If binding returned normally, main would return 0 and this would be NormalExit, failing the
    // test.
    QCOMPARE(run.exitStatus(), QProcess::CrashExit);
    QVERIFY(run.readAllStandardError().contains("\"audio_volume\""));
}

void MainWindowRowsTest::unknownChoiceValueIsKeptBeforeTheOpenGlItems() {
    MainWindow window;
    QVERIFY(window.session().setValue(QStringLiteral("backend"), QStringLiteral("dx11")));
    QComboBox* combo = comboOffering(window, QStringLiteral("backend"));
    QVERIFY(combo);
    // The added item sits directly before the two OpenGL items, which close the list: if it lands
    // at index 3, they are at 4 and 5 and the count is 6.
    const int added = combo->findData(QStringLiteral("dx11"));
    QCOMPARE(combo->currentIndex(), added);
    QCOMPARE(combo->itemText(added), QStringLiteral("dx11 (from the file)"));
    QCOMPARE(combo->itemData(added + 1).toString(), QStringLiteral("opengl"));
    QCOMPARE(combo->itemData(added + 2).toString(), QStringLiteral("opengles"));
    QCOMPARE(combo->count(), added + 3);
}

void MainWindowRowsTest::unknownChoiceValueIsAddedOnce() {
    MainWindow window;
    QComboBox* combo = comboOffering(window, QStringLiteral("aniso"));
    QVERIFY(combo);
    const int before = combo->count();
    for (int i = 0; i < 3; ++i)
        QVERIFY(window.session().setValue(QStringLiteral("aniso"), QStringLiteral("3")));
    // Moving to 16 must not drop the added item, and 16 must already be offered, or the count
    // would grow by two. With 5 items before, the kept "3" sits at index 5 and is selected again
    // below.
    QVERIFY(window.session().setValue(QStringLiteral("aniso"), QStringLiteral("16")));
    QCOMPARE(combo->count(), before + 1);
    // Items without an OpenGL value after them go at the end.
    QCOMPARE(combo->itemText(before), QStringLiteral("3 (from the file)"));
    QVERIFY(window.session().setValue(QStringLiteral("aniso"), QStringLiteral("3")));
    QCOMPARE(combo->currentIndex(), before);
}

void MainWindowRowsTest::choiceValueDiffersOnlyInCase() {
    MainWindow window;
    QVERIFY(window.session().setValue(QStringLiteral("backend"), QStringLiteral("Vulkan")));
    QComboBox* combo = comboOffering(window, QStringLiteral("backend"));
    QVERIFY(combo);
    // Matching is case-sensitive: "Vulkan" gets an item of its own rather than selecting one that
    // differs in case, so its spelling survives.
    QVERIFY(itemTexts(combo).contains(QStringLiteral("Vulkan (from the file)")));
    QCOMPARE(combo->currentData().toString(), QStringLiteral("Vulkan"));
}

void MainWindowRowsTest::helpOpensForAnySpellingOfTheKey() {
    MainWindow window;
    window.resize(800, 600);
    // A child counts as visible only while its window is shown, which the panel check below relies
    // on.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString& key : {QStringLiteral("msaa"), QStringLiteral("PELLTIDE_RES_SCALE"),
                               QStringLiteral(" Audio ")}) {
        QVERIFY2(window.session().showHelpFor(key), qPrintable(key));
        // No event loop runs between the rounds, so a panel released with deleteLater would still
        // be found beside its successor; this delivers such deletions first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QFrame*> panels = window.findChildren<QFrame*>(QStringLiteral("helpPanel"));
        QCOMPARE(panels.size(), 1);
        QVERIFY(panels.first()->isVisible());
    }
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    // Must be tested before the tests run: otherwise the child would run the whole suite,
    // including the test that starts a child, and so on without end.
    if (qEnvironmentVariableIsSet(unknownKeyRun)) {
        SettingBinder::setting("audio_volume");
        return 0;
    }
    MainWindowRowsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindowrows.moc"
