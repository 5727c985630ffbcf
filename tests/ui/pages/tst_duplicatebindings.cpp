#include "diagnostics/DialogAnswerer.h"
#include "ui/KeyboardPageProbes.h"
#include "ui/WindowScene.h"
#include "ui/form/KeyCaptureButton.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString unsavedTitle = QStringLiteral("Pelltide Settings (unsaved changes)");

} // namespace

// A key used by two controls leaves one of them dead in the game; the Keyboard page marks
// both and names the key, from the moment a file is loaded until the clash is gone.
class DuplicateBindingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void clashesMarkedRightAfterLoading_data();
    void clashesMarkedRightAfterLoading();
    void capturedKeyMarksAndClears();
    void resetToDefaultsClearsTheMarks();
    void nameInAnotherCaseKeptUntilChanged();
};

void DuplicateBindingsTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void DuplicateBindingsTest::clashesMarkedRightAfterLoading_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("sharedNames");

    QTest::newRow("another control's default")
        << QByteArray("key_a = Z\n") << QStringList{"key_a", "key_b"} << "Z";
    // W is met first, at key_a, though key_b's E comes first in the alphabet.
    QTest::newRow("two keys, in the order first met")
        << QByteArray("key_a = W\nkey_b = E\n")
        << QStringList{"key_a", "key_b", "key_r", "key_stick_up"} << "W, E";
    QTest::newRow("three controls on one key")
        << QByteArray("key_a = Space\nkey_cstick_right = Space\n")
        << QStringList{"key_a", "key_z", "key_cstick_right"} << "Space";
    QTest::newRow("an unknown name used twice") << QByteArray("key_a = Hyper_L\nkey_y = Hyper_L\n")
                                                << QStringList{"key_a", "key_y"} << "Hyper_L";
    // SDL reads a name whatever its case, so q is key_l's Q, and the key is named as SDL spells it.
    QTest::newRow("names differing in case")
        << QByteArray("key_a = q\n") << QStringList{"key_a", "key_l"} << "Q";
    QTest::newRow("a name in small letters on its own")
        << QByteArray("key_a = left shift\n") << QStringList{} << "";
    QTest::newRow("several unbound controls")
        << QByteArray("key_a =\nkey_b =\nkey_x = \n") << QStringList{} << "";
    QTest::newRow("a clash only in switched-off lines")
        << QByteArray("# key_a = Z\n") << QStringList{} << "";
}

void DuplicateBindingsTest::clashesMarkedRightAfterLoading() {
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, marked);
    QFETCH(QString, sharedNames);

    WindowScene scene;
    QVERIFY(scene.isValid());
    scene.load(inputSection(lines));
    QWidget* page = scene.showControlsPage(QStringLiteral("keyboardPage"));
    QVERIFY(page);

    QCOMPARE(markedKeys(page), marked);
    const QString warning =
        sharedNames.contains(QLatin1Char(',')) ? duplicatesWarning : duplicateWarning;
    QCOMPARE(duplicateWarningLabel(page)->text(),
             sharedNames.isEmpty() ? QString() : warning.arg(sharedNames));
    QCOMPARE(scene.window.windowTitle(), QStringLiteral("Pelltide Settings"));
}

// The player presses keys; the page follows each captured change.
void DuplicateBindingsTest::capturedKeyMarksAndClears() {
    WindowScene scene;
    QVERIFY(scene.isValid());
    scene.load(inputSection("key_a = X\n"));
    QWidget* page = scene.showControlsPage(QStringLiteral("keyboardPage"));
    QVERIFY(page);
    KeyCaptureButton* buttonA = captureButtonFor(page, QStringLiteral("key_a"));

    QTest::mouseClick(buttonA, Qt::LeftButton);
    QTest::keyClick(buttonA, Qt::Key_Z);
    QCOMPARE(markedKeys(page), (QStringList{"key_a", "key_b"}));
    QCOMPARE(duplicateWarningLabel(page)->text(), duplicateWarning.arg(QStringLiteral("Z")));
    QCOMPARE(scene.window.windowTitle(), unsavedTitle);

    QTest::mouseClick(buttonA, Qt::LeftButton);
    QTest::keyClick(buttonA, Qt::Key_M);
    QCOMPARE(scene.window.session().value(QStringLiteral("key_a")), QStringLiteral("M"));
    QCOMPARE(markedKeys(page), QStringList());
    QCOMPARE(duplicateWarningLabel(page)->text(), QString());
}

void DuplicateBindingsTest::resetToDefaultsClearsTheMarks() {
    WindowScene scene;
    QVERIFY(scene.isValid());
    scene.load(inputSection("key_a = Z\n"));
    QWidget* page = scene.showControlsPage(QStringLiteral("keyboardPage"));
    QVERIFY(page);
    QCOMPARE(markedKeys(page).size(), 2);

    const DialogAnswerer yes(&scene.window, QStringLiteral("Yes"));
    QTest::mouseClick(scene.window.findChild<QPushButton*>(QStringLiteral("resetToDefaults")),
                      Qt::LeftButton);
    QCOMPARE(markedKeys(page), QStringList());
    QCOMPARE(duplicateWarningLabel(page)->text(), QString());
}

// A name in another case shows as its key, and the file keeps it as written until the player
// binds another key.
void DuplicateBindingsTest::nameInAnotherCaseKeptUntilChanged() {
    WindowScene scene;
    QVERIFY(scene.isValid());
    scene.load(inputSection("key_a = z\n"));
    QWidget* page = scene.showControlsPage(QStringLiteral("keyboardPage"));
    QVERIFY(page);
    KeyCaptureButton* buttonA = captureButtonFor(page, QStringLiteral("key_a"));
    QCOMPARE(buttonA->text(), QStringLiteral("Z"));
    QCOMPARE(buttonA->styleSheet(), QStringLiteral("color: #d64545; font-weight: bold;"));
    QCOMPARE(scene.window.session().value(QStringLiteral("key_a")), QStringLiteral("z"));

    QTest::mouseClick(buttonA, Qt::LeftButton);
    QTest::keyClick(buttonA, Qt::Key_M);
    QCOMPARE(scene.window.session().value(QStringLiteral("key_a")), QStringLiteral("M"));
    QCOMPARE(markedKeys(page), QStringList());
}

QTEST_MAIN(DuplicateBindingsTest)
#include "tst_duplicatebindings.moc"
