/*
 * Holds the list of bindable pad controls against SDL's own names and order, and checks that the
 * default controller bindings use names from that list.
 */
#include "input/PadState.h"
#include "settings/Schema.h"

#include <QtTest>
#include <SDL.h>

class PadStateTest : public QObject {
    Q_OBJECT

private slots:
    void bindableControlsAreSdlsButtonsAndTriggers();
    void controllerDefaultsAreBindable();
};

// Each name read back through SDL is the button or axis at its place in SDL's own order.
void PadStateTest::bindableControlsAreSdlsButtonsAndTriggers() {
    const QStringList names = bindablePadControls();
    // Fifteen buttons, from A at 0 to DPAD_RIGHT at 14, and the two triggers.
    QCOMPARE(names.size(), 17);
    QCOMPARE(names.first(), QStringLiteral("a"));
    QCOMPARE(names.last(), QStringLiteral("righttrigger"));
    const int buttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    for (int index = 0; index < buttons; ++index)
        QCOMPARE(int(SDL_GameControllerGetButtonFromString(qPrintable(names.at(index)))), index);
    // The triggers follow the buttons at 15 and 16. Each is checked through SDL and against its
    // constant, so that list, constant and SDL agree on the spelling.
    QCOMPARE(SDL_GameControllerGetAxisFromString(qPrintable(names.at(buttons))),
             SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    QCOMPARE(names.at(buttons), QString(leftTriggerName));
    QCOMPARE(SDL_GameControllerGetAxisFromString(qPrintable(names.at(buttons + 1))),
             SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    QCOMPARE(names.at(buttons + 1), QString(rightTriggerName));
}

void PadStateTest::controllerDefaultsAreBindable() {
    const QStringList names = bindablePadControls();
    for (const Binding& binding : controllerBindings())
        QVERIFY2(names.contains(binding.defaultValue), qPrintable(binding.key));
}

QTEST_MAIN(PadStateTest)
#include "tst_padstate.moc"
