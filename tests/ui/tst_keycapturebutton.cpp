/*
 * Exercises a button that captures a key and shows its scancode name: its looks, its signal, and
 * the time between arming and the end of a capture. A click or beginCapture() arms it and grabs
 * the keyboard; a key with a name, Escape or a loss of focus ends that, while modifiers and keys
 * without a name keep it waiting. Most capture tests build a Scene, show it and wait until it is
 * active, arm the button, send keys, and then compare binding, text, signal count and keyboard
 * grabber.
 */
#include "ui/KeyCaptureButton.h"

#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// These texts and styles are compared character for character with what the button shows, so a
// change of wording or colour there has to be repeated here.
const QString capturingText = QStringLiteral("press a key…");
const QString capturingStyle = QStringLiteral("font-style: italic;");
const QString conflictStyle = QStringLiteral("color: #d64545; font-weight: bold;");
const QString unknownNameStyle = QStringLiteral("color: #c08a2e;");
const QString noNameTip = QStringLiteral("No SDL scancode for that key. Try another.");

// One key press as the keyboard reports it.
struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
using KeyStrokes = QList<KeyStroke>;

// A window with the button bound to X and a text field to move the focus to.
struct Scene {
    QWidget window;
    // The layout makes the button and the field children of the window, which deletes them. No
    // test may delete them itself.
    KeyCaptureButton* button = new KeyCaptureButton;
    QLineEdit* field = new QLineEdit;

    Scene() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(field);
        button->setBinding(QStringLiteral("X"));
    }

    // False means the window did not become active in time. Callers must stop then, because focus
    // and keyboard grab cannot be judged in an inactive window.
    bool show() {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

// Lets a test column carry strokes inside a QVariant. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(KeyStroke)

class KeyCaptureButtonTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void startsUnbound();
    void looks_data();
    void looks();
    void setBindingIsSilent();
    void clickArms();
    void keys_data();
    void keys();
    void keyWithoutNameKeepsCapturing();
    void capturedKeyReplacesAConflictLook();
    void keysReachTheButtonWhereverTheFocusIs();
    void windowShortcutsDoNotTakeTheKey();
    void focusElsewhereCancels();
};

// Runs after each test and each data row. The tooltip belongs to the whole application, so one
// left by a key without a name could still be visible in the next case.
void KeyCaptureButtonTest::cleanup() {
    QToolTip::hideText();
}

void KeyCaptureButtonTest::startsUnbound() {
    KeyCaptureButton button;
    QCOMPARE(button.binding(), QString());
    QCOMPARE(button.text(), QStringLiteral("(unbound)"));
    QCOMPARE(button.styleSheet(), QString());
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
}

void KeyCaptureButtonTest::looks_data() {
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleSheet");

    QTest::newRow("known name") << "Keypad 5"
                                << "Keypad 5"
                                << "";
    QTest::newRow("modifier typed into the file") << "Left Ctrl"
                                                  << "Left Ctrl"
                                                  << "";
    // A name the editor does not know is still shown as it was written; only its colour tells the
    // player.
    QTest::newRow("unknown name") << "Hyper_L"
                                  << "Hyper_L" << unknownNameStyle;
    // Names are matched with their case: "Q" is known, "q" is not.
    QTest::newRow("known name in lower case") << "q"
                                              << "q" << unknownNameStyle;
    QTest::newRow("unbound") << ""
                             << "(unbound)"
                             << "";
}

// Whatever the name, a binding shared with another control is red and bold while marked.
void KeyCaptureButtonTest::looks() {
    QFETCH(QString, binding);
    QFETCH(QString, text);
    QFETCH(QString, styleSheet);

    KeyCaptureButton button;
    // Each row starts from a known name, so it also proves that the old text gives way, even when
    // the new binding is empty.
    button.setBinding(QStringLiteral("W"));
    button.setBinding(binding);
    QCOMPARE(button.text(), text);
    QCOMPARE(button.styleSheet(), styleSheet);

    // The mark changes the style and leaves the text. For "Hyper_L" the style goes from the
    // unknown-name colour to the conflict style and, once the mark is cleared, back again.
    button.setConflict(true);
    QCOMPARE(button.text(), text);
    QCOMPARE(button.styleSheet(), conflictStyle);

    button.setConflict(false);
    QCOMPARE(button.styleSheet(), styleSheet);
}

void KeyCaptureButtonTest::setBindingIsSilent() {
    KeyCaptureButton button;
    // The signal reports keys captured from the player. If setBinding() sent it too, filling the
    // button from code would look like an edit.
    QSignalSpy changes(&button, &KeyCaptureButton::bindingChanged);
    button.setBinding(QStringLiteral("Return"));
    button.setBinding(QString());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(button.binding(), QString());
}

void KeyCaptureButtonTest::clickArms() {
    Scene scene;
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QCOMPARE(scene.button->text(), capturingText);
    QCOMPARE(scene.button->styleSheet(), capturingStyle);
    // Arming takes the keyboard grab as well as the focus; the grab is what brings in keys meant
    // for other widgets.
    QCOMPARE(QWidget::keyboardGrabber(), scene.button);
    QVERIFY(scene.button->hasFocus());

    // A second click while armed changes nothing.
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QCOMPARE(scene.button->text(), capturingText);
}

// Each row starts from a button armed while bound to X. An expected binding of "X" with 0 changes
// therefore means that nothing was captured.
void KeyCaptureButtonTest::keys_data() {
    QTest::addColumn<KeyStrokes>("strokes");
    QTest::addColumn<QString>("binding");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("stillCapturing");

    QTest::newRow("Escape cancels")
        << KeyStrokes{{Qt::Key_Escape, Qt::NoModifier}} << "X" << 0 << false;
    // Shift alone must not end the capture. S then arrives with the Shift modifier still set and
    // binds as plain "S", with one signal for the two strokes.
    QTest::newRow("Shift waits, then S binds")
        << KeyStrokes{{Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_S, Qt::ShiftModifier}} << "S"
        << 1 << false;
    QTest::newRow("Ctrl and Alt wait")
        << KeyStrokes{{Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Alt, Qt::AltModifier}} << "X"
        << 0 << true;
    // The capture ends as with any named key, but the binding stays the same, so no signal is due.
    QTest::newRow("the key already bound")
        << KeyStrokes{{Qt::Key_X, Qt::NoModifier}} << "X" << 0 << false;
    // Without the keypad modifier, Qt's Enter counts as the main block's Return.
    QTest::newRow("Enter") << KeyStrokes{{Qt::Key_Enter, Qt::NoModifier}} << "Return" << 1 << false;
    QTest::newRow("keypad 7") << KeyStrokes{{Qt::Key_7, Qt::KeypadModifier}} << "Keypad 7" << 1
                              << false;
    QTest::newRow("space bar") << KeyStrokes{{Qt::Key_Space, Qt::NoModifier}} << "Space" << 1
                               << false;
    QTest::newRow("Num Lock") << KeyStrokes{{Qt::Key_NumLock, Qt::NoModifier}} << "X" << 0 << true;
    // A key without a name must not block the way out: Escape still cancels after it.
    QTest::newRow("Num Lock, then Escape")
        << KeyStrokes{{Qt::Key_NumLock, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}} << "X"
        << 0 << false;
    // A ends the capture, so B reaches an idle button and must not replace the binding.
    QTest::newRow("only the first named key counts")
        << KeyStrokes{{Qt::Key_A, Qt::NoModifier}, {Qt::Key_B, Qt::NoModifier}} << "A" << 1
        << false;
}

void KeyCaptureButtonTest::keys() {
    QFETCH(KeyStrokes, strokes);
    QFETCH(QString, binding);
    QFETCH(int, changes);
    QFETCH(bool, stillCapturing);

    Scene scene;
    QVERIFY(scene.show());
    // Attached after Scene has set X, so it counts only what the strokes cause.
    QSignalSpy spy(scene.button, &KeyCaptureButton::bindingChanged);
    QTest::mouseClick(scene.button, Qt::LeftButton);
    for (const KeyStroke& stroke : strokes)
        QTest::keyClick(scene.button, stroke.key, stroke.modifiers);

    QCOMPARE(scene.button->binding(), binding);
    QCOMPARE(spy.count(), changes);
    // Looks at the signal's argument only when a signal is expected, as the list has no last entry
    // otherwise.
    if (changes > 0)
        QCOMPARE(spy.last().first().toString(), binding);
    // Once the capture is over the text is the binding again, so after Escape it reads "X" and not
    // the prompt.
    QCOMPARE(scene.button->text(), stillCapturing ? capturingText : binding);
    // The grab must end together with the capture; a button that kept it would swallow the keys of
    // the whole application.
    QCOMPARE(QWidget::keyboardGrabber(), stillCapturing ? scene.button : nullptr);
}

void KeyCaptureButtonTest::keyWithoutNameKeepsCapturing() {
    Scene scene;
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QTest::keyClick(scene.button, Qt::Key_NumLock);
    // The tip is the only sign that the press was seen, as text and capture stay as they were.
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), noNameTip);
    QCOMPARE(scene.button->text(), capturingText);
}

void KeyCaptureButtonTest::capturedKeyReplacesAConflictLook() {
    Scene scene;
    QVERIFY(scene.show());
    scene.button->setConflict(true);
    QTest::mouseClick(scene.button, Qt::LeftButton);
    // While armed, the capturing style takes precedence over the conflict mark, which is kept
    // underneath and not lost.
    QCOMPARE(scene.button->styleSheet(), capturingStyle);
    QTest::keyClick(scene.button, Qt::Key_Escape);
    // The page has not cleared the mark, so the button still shows it.
    QCOMPARE(scene.button->styleSheet(), conflictStyle);
}

// The keyboard is grabbed: a press the window receives goes to the armed button, even with
// the focus on the text field.
void KeyCaptureButtonTest::keysReachTheButtonWhereverTheFocusIs() {
    Scene scene;
    QVERIFY(scene.show());
    QSignalSpy spy(scene.button, &KeyCaptureButton::bindingChanged);
    scene.field->setFocus();
    scene.button->beginCapture();
    // Sent to the window and not to a widget, so that the keyboard grab decides who receives it.
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_K);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(scene.button->binding(), QStringLiteral("K"));
    QCOMPARE(scene.field->text(), QString());
}

void KeyCaptureButtonTest::windowShortcutsDoNotTakeTheKey() {
    Scene scene;
    int shortcutHits = 0;
    // The same key as the one to be captured, so an armed button and the shortcut compete for a
    // single press.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Q), &scene.window);
    connect(shortcut, &QShortcut::activated, &scene.window, [&shortcutHits] { ++shortcutHits; });
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_Q);
    QCOMPARE(shortcutHits, 0);
    QCOMPARE(scene.button->binding(), QStringLiteral("Q"));

    // Once the button is idle the shortcut works again.
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_Q);
    QCOMPARE(shortcutHits, 1);
}

void KeyCaptureButtonTest::focusElsewhereCancels() {
    Scene scene;
    QVERIFY(scene.show());
    QSignalSpy spy(scene.button, &KeyCaptureButton::bindingChanged);
    QTest::mouseClick(scene.button, Qt::LeftButton);
    // The click moves the focus off the armed button, which has to act like Escape: the text is
    // "X" again, the grab is gone and no signal is sent.
    QTest::mouseClick(scene.field, Qt::LeftButton);
    QVERIFY(scene.field->hasFocus());
    QCOMPARE(scene.button->text(), QStringLiteral("X"));
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);

    // Typing now goes to the field and binds nothing.
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_S);
    // Lower case, because the key is pressed without Shift and the field receives the typed
    // character, not a scancode name.
    QCOMPARE(scene.field->text(), QStringLiteral("s"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(scene.button->binding(), QStringLiteral("X"));
}

QTEST_MAIN(KeyCaptureButtonTest)
#include "tst_keycapturebutton.moc"
