/*
 * Checks the Keyboard and Controller pages against the settings schema. Both tests are
 * data-driven: the function ending in _data fills a table, and Qt Test runs the test of the same
 * name once per row, with a new WindowScene each time. The expected keys are gathered from the
 * schema at run time, so a binding added there is checked without a change here. The places of the
 * groups are written out by hand and have to follow the layout.
 */
#include "settings/Schema.h"
#include "ui/WindowScene.h"

#include <QStandardPaths>
#include <QtTest>

// What the Keyboard and Controller pages share: a control for every setting they show, named
// after its key, and the binding groups in their places.
class BindingPagesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests and points QStandardPaths at its separate test locations, so
    // paths looked up through it are not the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everySettingHasARowOnItsPage_data();
    void everySettingHasARowOnItsPage();
    void groupsInTheirPlaces_data();
    void groupsInTheirPlaces();
};

void BindingPagesTest::everySettingHasARowOnItsPage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("keys");

    QStringList keyboardKeys{QStringLiteral("keyboard")};
    for (const Binding& binding : keyboardBindings())
        keyboardKeys.append(binding.key);
    QTest::newRow("Keyboard") << "keyboardPage" << keyboardKeys;

    QStringList controllerKeys;
    for (const Binding& binding : controllerBindings())
        controllerKeys.append(binding.key);
    // Adds the page's settings that are not bindings. This loop picks them by prefix, so an input
    // setting whose key does not begin with pad_ is not checked here.
    for (const Setting& setting : inputSettings()) {
        if (setting.key.startsWith(QLatin1String("pad_")))
            controllerKeys.append(setting.key);
    }
    QTest::newRow("Controller") << "controllerPage" << controllerKeys;
}

// A setting without a row would be lost on every save.
void BindingPagesTest::everySettingHasARowOnItsPage() {
    QFETCH(QString, page);
    QFETCH(QStringList, keys);
    WindowScene scene;
    QWidget* shown = scene.showControlsPage(page);
    // A failed QVERIFY returns from the test, so a missing page is not dereferenced below.
    QVERIFY(shown);
    for (const QString& key : std::as_const(keys)) {
        // Writing back the value just read leaves the session's contents as they were; what counts
        // is whether setValue accepts the key. The key is the failure message, so a failing run
        // names the setting.
        const QString value = scene.window.session().value(key);
        QVERIFY2(scene.window.session().setValue(key, value), qPrintable(key));
        QVERIFY2(shown->findChild<QWidget*>(key), qPrintable(key));
    }
}

void BindingPagesTest::groupsInTheirPlaces_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("place");

    QTest::newRow("Keyboard: Face buttons") << "keyboardPage"
                                            << "Face buttons"
                                            << "row 0, column 0";
    QTest::newRow("Keyboard: Shoulders and Start") << "keyboardPage"
                                                   << "Shoulders and Start"
                                                   << "row 1, column 0";
    QTest::newRow("Keyboard: D-pad") << "keyboardPage"
                                     << "D-pad"
                                     << "row 2, column 0";
    QTest::newRow("Keyboard: Control stick") << "keyboardPage"
                                             << "Control stick"
                                             << "row 0, column 1";
    QTest::newRow("Keyboard: C-stick") << "keyboardPage"
                                       << "C-stick"
                                       << "row 1, column 1";
    QTest::newRow("Controller: Face buttons") << "controllerPage"
                                              << "Face buttons"
                                              << "row 0, column 0";
    QTest::newRow("Controller: Shoulders and Start") << "controllerPage"
                                                     << "Shoulders and Start"
                                                     << "row 1, column 0";
    // The same title can stand elsewhere on the other page: the Keyboard page has its D-pad group
    // at row 2, column 0.
    QTest::newRow("Controller: D-pad beside Face buttons") << "controllerPage"
                                                           << "D-pad"
                                                           << "row 0, column 1";
    QTest::newRow("Controller: no stick groups") << "controllerPage"
                                                 << "Control stick"
                                                 << "";
}

void BindingPagesTest::groupsInTheirPlaces() {
    QFETCH(QString, page);
    QFETCH(QString, group);
    QFETCH(QString, place);
    WindowScene scene;
    QWidget* shown = scene.showControlsPage(page);
    QVERIFY(shown);
    QCOMPARE(gridPlaceOf(shown, group), place);
}

QTEST_MAIN(BindingPagesTest)
#include "tst_bindingpages.moc"
