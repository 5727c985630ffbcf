#include "ui/form/KeyCaptureButton.h"

#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString capturingText = QStringLiteral("press a key…");
const QString capturingStyle = QStringLiteral("font-style: italic;");
const QString conflictStyle = QStringLiteral("color: #d64545; font-weight: bold;");
const QString unknownNameStyle = QStringLiteral("color: #c08a2e;");
const QString noNameTip = QStringLiteral("The game cannot use that key. Try another.");
const QString pageTip = QStringLiteral("Click, then press the key for A.");

// One key press as the keyboard reports it.
struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
using KeyStrokes = QList<KeyStroke>;

// A window with the button bound to X and a text field to move the focus to.
struct Scene {
    QWidget window;
    KeyCaptureButton* button = new KeyCaptureButton;
    QLineEdit* field = new QLineEdit;

    Scene() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(field);
        button->setBinding(QStringLiteral("X"));
    }

    bool show() {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
};

// The tool tip the button shows when the pointer rests on it; empty when it shows none.
QString shownToolTip(QWidget* widget) {
    const QPoint inside(1, 1);
    QHelpEvent help(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &help);
    // A widget with no tip to show ignores the event.
    return help.isAccepted() ? QToolTip::text() : QString();
}

// Presses and releases a key that types `text`, as a layout makes it.
void typeKey(QWidget* widget, const KeyStroke& stroke, const QString& text) {
    QTest::sendKeyEvent(QTest::Press, widget, stroke.key, text, stroke.modifiers);
    QTest::sendKeyEvent(QTest::Release, widget, stroke.key, text, stroke.modifiers);
}

} // namespace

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
    void labelNote_data();
    void labelNote();
    void newBindingDropsTheLabelNote();
    void capturedKeyReplacesAConflictLook();
    void keysReachTheButtonWhereverTheFocusIs();
    void windowShortcutsDoNotTakeTheKey();
    void focusElsewhereCancels();
    void altF4ClosesTheWindowInsteadOfBinding();
};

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
    QTest::newRow("unknown name") << "Hyper_L"
                                  << "Hyper_L" << unknownNameStyle;
    // SDL reads it as Q, so it is no unknown name but the Q key, and shows as SDL spells it.
    QTest::newRow("known name in lower case") << "q"
                                              << "Q"
                                              << "";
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
    button.setBinding(QStringLiteral("W"));
    button.setBinding(binding);
    QCOMPARE(button.text(), text);
    QCOMPARE(button.styleSheet(), styleSheet);

    button.setConflict(true);
    QCOMPARE(button.text(), text);
    QCOMPARE(button.styleSheet(), conflictStyle);

    button.setConflict(false);
    QCOMPARE(button.styleSheet(), styleSheet);
}

void KeyCaptureButtonTest::setBindingIsSilent() {
    KeyCaptureButton button;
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
    QCOMPARE(QWidget::keyboardGrabber(), scene.button);
    QVERIFY(scene.button->hasFocus());

    // A second click while armed changes nothing.
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QCOMPARE(scene.button->text(), capturingText);
}

void KeyCaptureButtonTest::keys_data() {
    QTest::addColumn<KeyStrokes>("strokes");
    QTest::addColumn<QString>("binding");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("stillCapturing");

    QTest::newRow("Escape cancels")
        << KeyStrokes{{Qt::Key_Escape, Qt::NoModifier}} << "X" << 0 << false;
    QTest::newRow("Shift waits, then S binds")
        << KeyStrokes{{Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_S, Qt::ShiftModifier}} << "S"
        << 1 << false;
    // With no native code to go by, a modifier cannot tell left from right: alone it binds
    // nothing.
    QTest::newRow("Ctrl and Alt wait")
        << KeyStrokes{{Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Alt, Qt::AltModifier}} << "X"
        << 0 << true;
    QTest::newRow("the key already bound")
        << KeyStrokes{{Qt::Key_X, Qt::NoModifier}} << "X" << 0 << false;
    QTest::newRow("Enter") << KeyStrokes{{Qt::Key_Enter, Qt::NoModifier}} << "Return" << 1 << false;
    QTest::newRow("keypad 7") << KeyStrokes{{Qt::Key_7, Qt::KeypadModifier}} << "Keypad 7" << 1
                              << false;
    QTest::newRow("space bar") << KeyStrokes{{Qt::Key_Space, Qt::NoModifier}} << "Space" << 1
                               << false;
    QTest::newRow("Num Lock") << KeyStrokes{{Qt::Key_NumLock, Qt::NoModifier}} << "Numlock" << 1
                              << false;
    QTest::newRow("Menu") << KeyStrokes{{Qt::Key_Menu, Qt::NoModifier}} << "Application" << 1
                          << false;
    QTest::newRow("F13") << KeyStrokes{{Qt::Key_F13, Qt::NoModifier}} << "F13" << 1 << false;
    QTest::newRow("keypad 1 with Num Lock off")
        << KeyStrokes{{Qt::Key_End, Qt::KeypadModifier}} << "Keypad 1" << 1 << false;
    QTest::newRow("volume key") << KeyStrokes{{Qt::Key_VolumeUp, Qt::NoModifier}} << "X" << 0
                                << true;
    QTest::newRow("volume key, then Escape")
        << KeyStrokes{{Qt::Key_VolumeUp, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}} << "X"
        << 0 << false;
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
    QSignalSpy spy(scene.button, &KeyCaptureButton::bindingChanged);
    QTest::mouseClick(scene.button, Qt::LeftButton);
    for (const KeyStroke& stroke : strokes)
        QTest::keyClick(scene.button, stroke.key, stroke.modifiers);

    QCOMPARE(scene.button->binding(), binding);
    QCOMPARE(spy.count(), changes);
    if (changes > 0)
        QCOMPARE(spy.last().first().toString(), binding);
    QCOMPARE(scene.button->text(), stillCapturing ? capturingText : binding);
    QCOMPARE(QWidget::keyboardGrabber(), stillCapturing ? scene.button : nullptr);
}

void KeyCaptureButtonTest::keyWithoutNameKeepsCapturing() {
    Scene scene;
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QTest::keyClick(scene.button, Qt::Key_VolumeUp);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), noNameTip);
    QCOMPARE(scene.button->text(), capturingText);
}

// On this platform no key press carries a native code and no keymap can be read, so the Qt key
// stands for the key's position and the text for what the layout prints on it: the button shows
// that, and its tip what the file holds.
void KeyCaptureButtonTest::labelNote_data() {
    QTest::addColumn<KeyStroke>("stroke");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter labelled otherwise") << KeyStroke{Qt::Key_Z, Qt::NoModifier} << "y"
                                               << "Z"
                                               << "Y";
    QTest::newRow("digit labelled with a symbol") << KeyStroke{Qt::Key_1, Qt::NoModifier} << "&"
                                                  << "1"
                                                  << "&";
    QTest::newRow("label is the name") << KeyStroke{Qt::Key_Y, Qt::NoModifier} << "y"
                                       << "Y"
                                       << "Y";
    QTest::newRow("keypad digit") << KeyStroke{Qt::Key_7, Qt::KeypadModifier} << "7"
                                  << "Keypad 7"
                                  << "Keypad 7";
    QTest::newRow("keypad key typing nothing") << KeyStroke{Qt::Key_End, Qt::KeypadModifier} << ""
                                               << "Keypad 1"
                                               << "Keypad 1";
    // With Ctrl held the key types a control character; its Qt key is the label.
    QTest::newRow("Ctrl held") << KeyStroke{Qt::Key_Q, Qt::ControlModifier} << "\x11"
                               << "Q"
                               << "Q";
}

void KeyCaptureButtonTest::labelNote() {
    QFETCH(KeyStroke, stroke);
    QFETCH(QString, text);
    QFETCH(QString, binding);
    QFETCH(QString, shown);

    Scene scene;
    scene.button->setToolTip(pageTip);
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    typeKey(scene.button, stroke, text);
    QCOMPARE(scene.button->binding(), binding);
    QCOMPARE(scene.button->text(), shown);
    QCOMPARE(scene.button->toolTip(), pageTip);
    QCOMPARE(shownToolTip(scene.button),
             shown == binding ? pageTip : pageTip + "\nStored in the file as " + binding + ".");
}

void KeyCaptureButtonTest::newBindingDropsTheLabelNote() {
    const QString note = QStringLiteral("Stored in the file as Z.");
    Scene scene;
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    typeKey(scene.button, {Qt::Key_Z, Qt::NoModifier}, QStringLiteral("y"));
    // Without a tip of the page's the note stands alone.
    QCOMPARE(shownToolTip(scene.button), note);
    QCOMPARE(scene.button->text(), QStringLiteral("Y"));

    // Loading the same binding again leaves it true; another binding makes it wrong.
    scene.button->setBinding(QStringLiteral("Z"));
    QCOMPARE(shownToolTip(scene.button), note);
    scene.button->setBinding(QStringLiteral("Q"));
    QCOMPARE(shownToolTip(scene.button), QString());
    QCOMPARE(scene.button->text(), QStringLiteral("Q"));
    // A name in another spelling shows as SDL spells it, and the tip tells what the file holds.
    scene.button->setBinding(QStringLiteral("q"));
    QCOMPARE(scene.button->text(), QStringLiteral("Q"));
    QCOMPARE(shownToolTip(scene.button), QStringLiteral("Stored in the file as q."));
}

void KeyCaptureButtonTest::capturedKeyReplacesAConflictLook() {
    Scene scene;
    QVERIFY(scene.show());
    scene.button->setConflict(true);
    QTest::mouseClick(scene.button, Qt::LeftButton);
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
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_K);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(scene.button->binding(), QStringLiteral("K"));
    QCOMPARE(scene.field->text(), QString());
}

void KeyCaptureButtonTest::windowShortcutsDoNotTakeTheKey() {
    Scene scene;
    int shortcutHits = 0;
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
    QTest::mouseClick(scene.field, Qt::LeftButton);
    QVERIFY(scene.field->hasFocus());
    QCOMPARE(scene.button->text(), QStringLiteral("X"));
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);

    // Typing now goes to the field and binds nothing.
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_S);
    QCOMPARE(scene.field->text(), QStringLiteral("s"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(scene.button->binding(), QStringLiteral("X"));
}

void KeyCaptureButtonTest::altF4ClosesTheWindowInsteadOfBinding() {
    Scene scene;
    QVERIFY(scene.show());
    QSignalSpy spy(scene.button, &KeyCaptureButton::bindingChanged);
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!scene.window.isVisible());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(scene.button->binding(), QStringLiteral("X"));
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);

    // F4 alone is a key like any other.
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_F4);
    QCOMPARE(scene.button->binding(), QStringLiteral("F4"));
}

QTEST_MAIN(KeyCaptureButtonTest)
#include "tst_keycapturebutton.moc"
