/*
 * Checks the keyboard page of the settings window by loading INI text into a WindowScene, finding
 * the page's widgets, and comparing what they show with keyboardBindings() and with the values
 * held in the window's session. A test that loads text does so before it asks for the page; saving
 * is checked through the text the scene gives back. Each test builds its own scene, so no settings
 * carry over between them. The translator at the top exists for one test, which builds its window
 * in German.
 */
#include "settings/HelpText.h"
#include "settings/Schema.h"
#include "ui/KeyboardPageProbes.h"
#include "ui/WindowScene.h"
#include "ui/form/InfoButton.h"
#include "ui/form/KeyCaptureButton.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

namespace {

const QString unsavedTitle = QStringLiteral("Pelltide Settings (unsaved changes)");

// Stands in for a German catalogue of the texts a binding's button is described with.
class GermanBindingTranslator : public QTranslator {
public:
    // The base class reports itself empty while no catalogue file is loaded, and
    // installTranslator() does not count an empty translator as installed. The texts here live in
    // translate(), so this must say otherwise.
    bool isEmpty() const override { return false; }

    // A text is matched on its context and source, and for the short ones on the disambiguation
    // too, so "Up" is translated only where it means a direction.
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int) const override {
        const QString text = QString::fromUtf8(source);
        // A text without a disambiguation arrives as a null pointer, which fromUtf8() turns into
        // an empty string, so isEmpty() below covers that case.
        const QString comment = QString::fromUtf8(disambiguation);
        if (qstrcmp(context, "Schema") == 0) {
            if (text == QLatin1String("Up") && comment == QLatin1String("d-pad or stick direction"))
                return QStringLiteral("Hoch");
            if (text == QLatin1String("Control stick") && comment.isEmpty())
                return QStringLiteral("Steuerstick");
        }
        if (qstrcmp(context, "KeyboardPage") == 0 &&
            text == QLatin1String("Click, then press the key for %1."))
            return QStringLiteral("Klicken, dann die Taste für %1 drücken.");
        // The translation swaps the two parts: with Steuerstick as %1 and Hoch as %2 the result is
        // "Hoch (Steuerstick)". Code that joined the parts by hand would fail the test.
        if (qstrcmp(context, "BindingWidgets") == 0 && text == QLatin1String("%1, %2") &&
            comment == QLatin1String("controller group, then the button in it"))
            return QStringLiteral("%2 (%1)");
        // A null string means no translation, so Qt goes on to the next translator and finally to
        // the source text.
        return {};
    }
};

} // namespace

class KeyboardPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultsShowWithoutMarks();
    void savesWhatTheButtonsShow();
    void resetKeyboard();
    void buttonsDescribedInTheInterfaceLanguage();
    void pageHelpIsNotTheGamesDocumentation();
};

void KeyboardPageTest::initTestCase() {
    // Keeps QStandardPaths away from the real user's settings and data; it has to be set before
    // the first window asks for a path.
    QStandardPaths::setTestModeEnabled(true);
}

void KeyboardPageTest::defaultsShowWithoutMarks() {
    WindowScene scene;
    QVERIFY(scene.isValid());
    // There is no key line in this text, so whatever the buttons show must come from the defaults.
    scene.load(QByteArrayLiteral("[display]\n"));
    QWidget* page = scene.showControlsPage(QStringLiteral("keyboardPage"));
    QVERIFY(page);

    for (const Binding& binding : keyboardBindings()) {
        KeyCaptureButton* button = captureButtonFor(page, binding.key);
        QVERIFY2(button, qPrintable(binding.key));
        QCOMPARE(button->text(), binding.defaultValue);
        QCOMPARE(button->styleSheet(), QString());
        // A direction is named with its stick or pad.
        const bool direction = binding.group != QLatin1String("Face buttons") &&
                               binding.group != QLatin1String("Shoulders and Start");
        // For example, group "Control stick" and label "Up" give "Control stick Up", while a face
        // button goes by its label alone.
        const QString control = direction ? binding.group + ' ' + binding.label : binding.label;
        QCOMPARE(button->toolTip(),
                 QStringLiteral("Click, then press the key for %1.").arg(control));
    }
    QCOMPARE(scene.window.session().value(QStringLiteral("keyboard")), QStringLiteral("1"));
    // The label must exist even when there is nothing to warn about; only its text is empty.
    QVERIFY(duplicateWarningLabel(page));
    QCOMPARE(duplicateWarningLabel(page)->text(), QString());
}

void KeyboardPageTest::savesWhatTheButtonsShow() {
    WindowScene scene;
    QVERIFY(scene.isValid());
    // Live lines go in for five keys. On saving, key_x and key_l come back commented out, while
    // the others stay as written, including the empty key_b, which is a value in its own right and
    // not a missing one.
    const QByteArray file = inputSection("key_a = W\n"
                                         "key_y = Hyper_L\n"
                                         "key_b =\n"
                                         "key_x = C\n"
                                         "key_l = Q\n");
    scene.load(file);
    QCOMPARE(scene.saved(), inputSection("key_a = W\n"
                                         "key_y = Hyper_L\n"
                                         "key_b =\n"
                                         "# key_x = C\n"
                                         "# key_l = Q\n"));

    // Loading the same text again drops the state of the first half. KEY_A then has to find key_a
    // whatever its case; that line is commented out with its old text W, and key_start, which had
    // no line, is added at the end.
    scene.load(file);
    QVERIFY(
        scene.window.session().setValue(QStringLiteral("key_start"), QStringLiteral("Keypad 5")));
    QVERIFY(scene.window.session().setValue(QStringLiteral("KEY_A"), QStringLiteral("X")));
    QCOMPARE(scene.saved(), inputSection("# key_a = W\n"
                                         "key_y = Hyper_L\n"
                                         "key_b =\n"
                                         "# key_x = C\n"
                                         "# key_l = Q\n"
                                         "key_start = Keypad 5\n"));
}

void KeyboardPageTest::resetKeyboard() {
    WindowScene scene;
    QVERIFY(scene.isValid());
    scene.load(inputSection("keyboard = 0\nkey_a = Z\nkey_stick_up = Up\npad_a = b\n"));
    QWidget* page = scene.showControlsPage(QStringLiteral("keyboardPage"));
    QVERIFY(page);
    // pad_a is not one of the four: it still holds b after the reset, when the list is expected to
    // be empty.
    QCOMPARE(markedKeys(page).size(), 4);

    QPushButton* reset = page->findChild<QPushButton*>(QStringLiteral("resetKeyboard"));
    QVERIFY(reset);
    QTest::mouseClick(reset, Qt::LeftButton);

    for (const Binding& binding : keyboardBindings())
        QCOMPARE(scene.window.session().value(binding.key), binding.defaultValue);
    QCOMPARE(scene.window.session().value(QStringLiteral("keyboard")), QStringLiteral("1"));
    QCOMPARE(markedKeys(page), QStringList());
    QCOMPARE(duplicateWarningLabel(page)->text(), QString());
    // The reset only edits the session, so the title must show that there is something to save.
    QCOMPARE(scene.window.windowTitle(), unsavedTitle);
    // The controller is not the keyboard's to reset.
    QCOMPARE(scene.window.session().value(QStringLiteral("pad_a")), QStringLiteral("b"));
}

// Three buttons are labelled Up; their group and direction arrive in the interface language
// through the translator, in the order the translation puts them.
void KeyboardPageTest::buttonsDescribedInTheInterfaceLanguage() {
    GermanBindingTranslator german;
    // The translator is present only while the scene is built, so the German texts below must have
    // been looked up by then.
    QCoreApplication::installTranslator(&german);
    WindowScene scene;
    QCoreApplication::removeTranslator(&german);
    QWidget* page = scene.showControlsPage(QStringLiteral("keyboardPage"));
    QVERIFY(page);

    auto* stickUp = namedWidget<KeyCaptureButton>(page, QStringLiteral("Hoch (Steuerstick)"));
    QVERIFY(stickUp);
    // No file was loaded, so W is the default for this direction.
    QCOMPARE(stickUp->binding(), QStringLiteral("W"));
    QCOMPARE(stickUp->toolTip(),
             QStringLiteral("Klicken, dann die Taste für Steuerstick Hoch drücken."));

    // A set drops duplicates, so with one button for each binding the sizes match only if no two
    // buttons share an accessible name.
    QSet<QString> names;
    for (const KeyCaptureButton* button : page->findChildren<KeyCaptureButton*>())
        names.insert(button->accessibleName());
    QCOMPARE(names.size(), keyboardBindings().size());
}

// The page's own help button explains the page; it is not a setting's, so the window does not
// list it, and its technical text has no caption claiming to quote the game.
void KeyboardPageTest::pageHelpIsNotTheGamesDocumentation() {
    WindowScene scene;
    QWidget* page = scene.showControlsPage(QStringLiteral("keyboardPage"));
    QVERIFY(page);
    QVERIFY(!scene.window.session().showHelpFor(QStringLiteral("key_a")));

    // The page has several possible help buttons, so the right one is picked by its text; the
    // pointer stays null if none matches.
    InfoButton* pageHelp = nullptr;
    for (InfoButton* button : page->findChildren<InfoButton*>()) {
        if (button->toolTip().contains(QLatin1String("Click a binding and press the key")))
            pageHelp = button;
    }
    QVERIFY(pageHelp);
    QVERIFY(pageHelp->toolTip().contains(technicalLink));
    QTest::mouseClick(pageHelp, Qt::LeftButton);
    auto* panel = scene.window.findChild<QWidget*>(QStringLiteral("helpPanel"));
    QVERIFY(panel);
    auto* text = panel->findChild<QLabel*>();
    // Emitting the signal stands in for a click on the link inside the label, which then has to
    // show the technical text.
    emit text->linkActivated(technicalLink);
    QVERIFY(text->text().contains(QLatin1String("SDL scancode names")));
    QVERIFY(text->text().contains(QLatin1String("PELLTIDE_KEY_A")));
    QVERIFY(!text->text().contains(QLatin1String("as shipped with the game")));
}

// The test class is defined in this source file, so the moc output has to be included after it for
// its meta-object to be linked.
QTEST_MAIN(KeyboardPageTest)
#include "tst_keyboardpage.moc"
