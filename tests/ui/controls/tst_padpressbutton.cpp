/*
 * Binds controller buttons by pressing them, from the click on a PadPressButton to the value in
 * its drop-down. A click starts a wait, a virtual SDL pad presses something, and the name of the
 * pressed control lands in the choice that belongs to the button. Both buttons of a scene share
 * one PadPressWait, so one of them waits at a time. Presses reach the service by polling, so the
 * tests need Scene::start() first and then wait for a result instead of reading it at once.
 */
#include "input/PadPressWait.h"
#include "input/PadService.h"
#include "input/PadTestSupport.h"
#include "input/VirtualPad.h"
#include "ui/controls/PadPressButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace std::chrono_literals;

namespace {

const QString pressText = QStringLiteral("Press…");
const QString waitingText = QStringLiteral("Waiting…");
const QString noPadTip = QStringLiteral("Connect a controller to bind a button by pressing it.");

// Each item carries its name as text and as data, and the tests compare the data, since the text
// may have an addition. A value that is not listed makes findData return -1, which leaves nothing
// selected. The caller has to give the box a parent.
QComboBox* makeBindingChoice(const QString& accessibleName, const QString& value) {
    auto* combo = new QComboBox;
    for (const QString& name : bindablePadControls())
        combo->addItem(name, name);
    combo->setCurrentIndex(combo->findData(value));
    combo->setAccessibleName(accessibleName);
    return combo;
}

// Two bindings as on the controller page, each with its drop-down and Press… button, and a
// text field to move the focus to. The service is declared first, so it outlives the pad.
struct Scene {
    PadService service;
    PadPressWait wait{service};
    std::unique_ptr<VirtualPad> pad;
    // Members are destroyed in reverse order, so the window goes before the pad, the wait and the
    // service. It takes the buttons with it while the pointers they were given still lead
    // somewhere.
    QWidget window;
    QComboBox* choiceA = makeBindingChoice(QStringLiteral("Face buttons, A"), QStringLiteral("a"));
    QComboBox* choiceZ = makeBindingChoice(QStringLiteral("Shoulders and Start, Z"),
                                           QStringLiteral("rightshoulder"));
    PadPressButton* pressA = new PadPressButton(&service, &wait, choiceA);
    PadPressButton* pressZ = new PadPressButton(&service, &wait, choiceZ);
    QLineEdit* field = new QLineEdit;

    Scene() {
        auto* layout = new QVBoxLayout(&window);
        // The casts give the list one element type; the pointers differ otherwise. Adding a widget
        // to the layout makes it a child of the window, which then owns it.
        for (QWidget* widget : {static_cast<QWidget*>(choiceA), static_cast<QWidget*>(pressA),
                                static_cast<QWidget*>(choiceZ), static_cast<QWidget*>(pressZ),
                                static_cast<QWidget*>(field)})
            layout->addWidget(widget);
    }

    // Shown, with SDL running and a virtual pad the buttons know of.
    bool start() {
        // The window has to be active, or the button could not hold the focus during a wait. False
        // means the scene is of no use, so tests wrap the call in QVERIFY.
        window.show();
        if (!QTest::qWaitForWindowActive(&window) || !startPolling(service))
            return false;
        // Made after polling has begun, as a virtual pad needs SDL running. Being attached is not
        // enough; the service must have noticed it too.
        pad = std::make_unique<VirtualPad>("Press Test Pad");
        return pad->isAttached() && QTest::qWaitFor([this] {
                   return findPad(service, pad->instanceId()).isConnected();
               });
    }
};

} // namespace

class PadPressButtonTest : public QObject {
    Q_OBJECT

private slots:
    void looks();
    void enabledOnlyWithAPad();
    void pressSelectsTheButton_data();
    void pressSelectsTheButton();
    void pressOfTheBoundButtonChangesNothing();
    void triggerPastTheThresholdSelectsIt();
    void cancelKeepsTheOldValue_data();
    void cancelKeepsTheOldValue();
    void escapeReachesNoShortcut();
    void secondButtonTakesTheWaitOver();
};

void PadPressButtonTest::looks() {
    Scene scene;
    QCOMPARE(scene.pressA->text(), pressText);
    QCOMPARE(scene.pressA->accessibleName(),
             QStringLiteral("Press a controller button for Face buttons, A"));
    QCOMPARE(scene.pressZ->accessibleName(),
             QStringLiteral("Press a controller button for Shoulders and Start, Z"));
    // Room for the waiting text, so the row keeps its width when a wait begins.
    scene.pressA->setText(waitingText);
    // The size hint is measured with the longer text now set, while the minimum width dates from
    // before.
    QVERIFY(scene.pressA->minimumWidth() >= scene.pressA->sizeHint().width());
}

void PadPressButtonTest::enabledOnlyWithAPad() {
    Scene scene;
    // Before SDL starts the service knows of no controller.
    QVERIFY(!scene.pressA->isEnabled());
    QCOMPARE(scene.pressA->toolTip(), noPadTip);
    QVERIFY(scene.start());
    QVERIFY(scene.pressA->isEnabled());
    QVERIFY(scene.pressZ->isEnabled());
    QVERIFY(scene.pressA->toolTip() != noPadTip);

    // Any pad besides the virtual one would keep the buttons enabled after the detach below.
    if (!scene.service.padNames().contains(QStringLiteral("Press Test Pad")) ||
        scene.service.padNames().size() > 1)
        QSKIP("A real controller is connected to this machine; it keeps the buttons enabled.");
    // A wait is begun first, so that losing the last pad is also shown to end it.
    scene.pressA->click();
    QVERIFY(scene.pressA->isWaiting());
    scene.pad->detach();
    QTRY_VERIFY(!scene.pressA->isEnabled());
    QCOMPARE(scene.pressA->toolTip(), noPadTip);
    QVERIFY(!scene.pressA->isWaiting());
    QVERIFY(!scene.wait.isWaiting());
    QCOMPARE(scene.pressA->text(), pressText);
}

void PadPressButtonTest::pressSelectsTheButton_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    // This is the text of the drop-down; it differs from the stored name for a control that is not
    // in the list.
    QTest::addColumn<QString>("shown");
    QTest::newRow("listed") << int(SDL_CONTROLLER_BUTTON_X) << QStringLiteral("x")
                            << QStringLiteral("x");
    QTest::newRow("d-pad") << int(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) << QStringLiteral("dpright")
                           << QStringLiteral("dpright");
    // A button the drop-down does not list is shown and kept as a value from the file is.
    QTest::newRow("not listed") << int(SDL_CONTROLLER_BUTTON_PADDLE1) << QStringLiteral("paddle1")
                                << QStringLiteral("paddle1 (from the file)");
}

void PadPressButtonTest::pressSelectsTheButton() {
    QFETCH(int, button);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    Scene scene;
    QVERIFY(scene.start());
    QSignalSpy changes(scene.pressA, &PadPressButton::bindingChanged);

    scene.pressA->click();
    QVERIFY(scene.pressA->isWaiting());
    QCOMPARE(scene.pressA->text(), waitingText);
    // QAbstractButton::click() does not move the focus, so the button has to take it by itself
    // when a wait starts. Noticing a click elsewhere depends on that.
    QVERIFY(scene.pressA->hasFocus());
    scene.pad->setButton(SDL_GameControllerButton(button), true);
    QTRY_VERIFY(!scene.pressA->isWaiting());

    QCOMPARE(scene.choiceA->currentData().toString(), name);
    QCOMPARE(scene.choiceA->currentText(), shown);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toString(), name);
    QCOMPARE(scene.pressA->text(), pressText);
    QCOMPARE(scene.choiceZ->currentData().toString(), QStringLiteral("rightshoulder"));
}

void PadPressButtonTest::pressOfTheBoundButtonChangesNothing() {
    Scene scene;
    QVERIFY(scene.start());
    QSignalSpy changes(scene.pressA, &PadPressButton::bindingChanged);
    // The drop-down already holds a, so the wait ends without a signal from it or from the button.
    QSignalSpy choices(scene.choiceA, &QComboBox::currentIndexChanged);

    scene.pressA->click();
    scene.pad->setButton(SDL_CONTROLLER_BUTTON_A, true);
    QTRY_VERIFY(!scene.pressA->isWaiting());
    QCOMPARE(scene.choiceA->currentData().toString(), QStringLiteral("a"));
    QVERIFY(changes.isEmpty());
    QVERIFY(choices.isEmpty());
}

void PadPressButtonTest::triggerPastTheThresholdSelectsIt() {
    Scene scene;
    scene.wait.setTriggerThreshold(0.5);
    QVERIFY(scene.start());

    scene.pressZ->click();
    scene.pad->setTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4);
    // Nothing visible changes at 0.4, so there is no result to wait for. Without these polls the
    // next check could pass before the service had read the trigger at all.
    QVERIFY(waitForPolls(scene.service, 3));
    QVERIFY(scene.pressZ->isWaiting());
    scene.pad->setTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.6);
    QTRY_VERIFY(!scene.pressZ->isWaiting());
    QCOMPARE(scene.choiceZ->currentData().toString(), QStringLiteral("righttrigger"));
}

void PadPressButtonTest::cancelKeepsTheOldValue_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("click elsewhere") << QStringLiteral("focus");
    QTest::newRow("second click") << QStringLiteral("click");
    QTest::newRow("time-out") << QStringLiteral("timeout");
}

void PadPressButtonTest::cancelKeepsTheOldValue() {
    QFETCH(QString, how);
    Scene scene;
    // An hour keeps the time-out from ending the wait in the other rows, where it would hide a
    // cancel that does not work.
    scene.wait.setTimeout(how == QLatin1String("timeout") ? 50ms : 1h);
    QVERIFY(scene.start());
    QSignalSpy changes(scene.pressA, &PadPressButton::bindingChanged);

    scene.pressA->click();
    QVERIFY(scene.pressA->isWaiting());
    if (how == QLatin1String("escape"))
        QTest::keyClick(scene.window.windowHandle(), Qt::Key_Escape);
    else if (how == QLatin1String("focus"))
        QTest::mouseClick(scene.field, Qt::LeftButton);
    else if (how == QLatin1String("click"))
        scene.pressA->click();
    QTRY_VERIFY(!scene.pressA->isWaiting());
    QVERIFY(!scene.wait.isWaiting());
    QCOMPARE(scene.pressA->text(), pressText);

    // A press after the cancel must bind nothing. The test waits until the service lists y as
    // held, so that a binding made by mistake would have had its chance to show.
    scene.pad->setButton(SDL_CONTROLLER_BUTTON_Y, true);
    QTRY_VERIFY(
        findPad(scene.service, scene.pad->instanceId()).heldButtons.contains(QStringLiteral("y")));
    QCOMPARE(scene.choiceA->currentData().toString(), QStringLiteral("a"));
    QVERIFY(changes.isEmpty());
}

// Escape ends the wait and nothing else: no dialog closes, no shortcut fires.
void PadPressButtonTest::escapeReachesNoShortcut() {
    Scene scene;
    QVERIFY(scene.start());
    int shortcutRuns = 0;
    // Qt matches shortcuts before it delivers a key press, so a window-wide Escape would normally
    // win over the focused button. The count shows that the wait claims the key earlier.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &scene.window);
    connect(shortcut, &QShortcut::activated, &scene.window, [&shortcutRuns] { ++shortcutRuns; });

    QTest::mouseClick(scene.pressA, Qt::LeftButton);
    QVERIFY(scene.pressA->isWaiting());
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_Escape);
    QVERIFY(!scene.pressA->isWaiting());
    QCOMPARE(shortcutRuns, 0);

    // Without a wait, Escape is the window's again.
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_Escape);
    QCOMPARE(shortcutRuns, 1);
}

void PadPressButtonTest::secondButtonTakesTheWaitOver() {
    Scene scene;
    QVERIFY(scene.start());

    scene.pressA->click();
    scene.pressZ->click();
    // The second click ends the first wait as a cancel does, with the text restored and the old
    // value kept. The next press then goes to Z alone.
    QVERIFY(!scene.pressA->isWaiting());
    QCOMPARE(scene.pressA->text(), pressText);
    QVERIFY(scene.pressZ->isWaiting());

    scene.pad->setButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    QTRY_VERIFY(!scene.pressZ->isWaiting());
    QCOMPARE(scene.choiceZ->currentData().toString(), QStringLiteral("leftshoulder"));
    QCOMPARE(scene.choiceA->currentData().toString(), QStringLiteral("a"));
}

QTEST_MAIN(PadPressButtonTest)
#include "tst_padpressbutton.moc"
