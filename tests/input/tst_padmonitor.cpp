/*
 * Drives a PadMonitor with virtual pads and checks what it reports: the connected pads, their
 * state, the pad in use, the wait for a button, rumble and the loaded mappings. The usual path is
 * to start polling, attach a VirtualPad, wait until the monitor lists its instance id, then change
 * the pad and look at the result. Input shows up only after a later poll, so an expected change is
 * awaited with the QTRY_ macros, while an expected non-event is checked after a few polls have
 * passed. The spies are made before the step whose signals they record.
 */
#include "input/PadMonitor.h"
#include "input/PadTestSupport.h"
#include "input/VirtualPad.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

// Real controllers on the test machine may be connected too; every check looks at the
// virtual pads by their own names and ids, or at changes.
class PadMonitorTest : public QObject {
    Q_OBJECT

private slots:
    void connectionText_data();
    void connectionText();
    void rumbleMagnitudes_data();
    void rumbleMagnitudes();
    void nothingPolledWhileInactive();
    void connectedListFollowsAttachAndDetach();
    void stateFollowsThePad();
    void currentPadIsTheOneLastUsed();
    void waitCatchesAButton_data();
    void waitCatchesAButton();
    void waitCatchesATriggerPastTheThreshold_data();
    void waitCatchesATriggerPastTheThreshold();
    void triggerHeldBeforeTheWaitCountsOnlyWhenPulledAgain();
    void waitEndsAfterTheTimeout();
    void newWaitEndsTheOneBefore();
    void rumblesEveryPadThatCan();
    void rumbleStopsByItselfAndWhenInactive();
    void mappingFileIsLoaded();
};

void PadMonitorTest::connectionText_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringList() << QStringLiteral("No controller connected.");
    QTest::newRow("one") << QStringList{QStringLiteral("Xbox Controller")}
                         << QStringLiteral("Connected: Xbox Controller");
    // Two pads of the same name are both listed, so the text also tells how many are connected.
    QTest::newRow("two") << QStringList{QStringLiteral("PS5 Controller"),
                                        QStringLiteral("PS5 Controller")}
                         << QStringLiteral("Connected: PS5 Controller, PS5 Controller");
}

void PadMonitorTest::connectionText() {
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    QCOMPARE(padConnectionText(names), text);
}

void PadMonitorTest::rumbleMagnitudes_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("magnitude");
    QTest::newRow("off") << 0 << 0;
    // The percentage scales 65535 and is rounded: 1 % gives 655.35, so 655, and 50 % gives
    // 32767.5, which goes up to 32768 or 0x8000.
    QTest::newRow("1 %") << 1 << 655;
    QTest::newRow("half, rounded up") << 50 << 0x8000;
    QTest::newRow("full") << 100 << 0xFFFF;
    // Values outside 0 to 100 are clamped, so -5 acts as 0 and 150 as 100 instead of wrapping
    // around in 16 bits.
    QTest::newRow("below the range") << -5 << 0;
    QTest::newRow("above the range") << 150 << 0xFFFF;
}

void PadMonitorTest::rumbleMagnitudes() {
    QFETCH(int, percent);
    QFETCH(int, magnitude);
    QCOMPARE(int(rumbleMagnitude(percent)), magnitude);
}

void PadMonitorTest::nothingPolledWhileInactive() {
    PadMonitor monitor;
    // A new monitor does not poll until it is told to: the count is still zero after the event
    // loop has run for 100 ms.
    QTest::qWait(100);
    QCOMPARE(monitor.pollCount(), 0);

    QVERIFY(startPolling(monitor));
    VirtualPad pad("Inactive Test Pad");
    QVERIFY(pad.isAttached());
    QTRY_VERIFY(findPad(monitor, pad.instanceId()).isConnected());

    monitor.setActive(false);
    QVERIFY(!monitor.isActive());
    // The count is read after the monitor was switched off, so any poll from here on would show as
    // a difference. The press that follows must not reach the stored state either.
    const int pollsBefore = monitor.pollCount();
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    QTest::qWait(100);
    QCOMPARE(monitor.pollCount(), pollsBefore);
    QVERIFY(!findPad(monitor, pad.instanceId()).heldButtons.contains(QStringLiteral("a")));

    // Active again, it catches up with what happened meanwhile.
    monitor.setActive(true);
    QTRY_VERIFY(findPad(monitor, pad.instanceId()).heldButtons.contains(QStringLiteral("a")));
}

void PadMonitorTest::connectedListFollowsAttachAndDetach() {
    PadMonitor monitor;
    QVERIFY(startPolling(monitor));
    QSignalSpy changes(&monitor, &PadMonitor::padsChanged);
    const QString name = QStringLiteral("Attach Test Pad");

    VirtualPad pad("Attach Test Pad");
    QVERIFY(pad.isAttached());
    QTRY_VERIFY(monitor.padNames().contains(name));
    QVERIFY(!changes.isEmpty());
    // The signal carries the complete list of names, not only the pad that came or went, so a
    // receiver can replace its list with it.
    QCOMPARE(changes.last().at(0).toStringList(), monitor.padNames());

    // Without this the check below could pass on the signals from attaching alone.
    changes.clear();
    pad.detach();
    QTRY_VERIFY(!monitor.padNames().contains(name));
    QVERIFY(!changes.isEmpty());
    // Only the absence of this pad's name is checked, as other controllers may still be in the
    // list.
    QVERIFY(!changes.last().at(0).toStringList().contains(name));
}

void PadMonitorTest::stateFollowsThePad() {
    PadMonitor monitor;
    QVERIFY(startPolling(monitor));
    VirtualPad pad("State Test Pad", false);
    QTRY_VERIFY(findPad(monitor, pad.instanceId()).isConnected());
    QVERIFY(!findPad(monitor, pad.instanceId()).canRumble);

    pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.setButton(SDL_CONTROLLER_BUTTON_START, true);
    pad.setStick(SDL_CONTROLLER_AXIS_LEFTX, 0.5);
    pad.setStick(SDL_CONTROLLER_AXIS_RIGHTY, -1);
    pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    // The trigger is moved last, so the test waits for it and then expects the earlier changes in
    // the same state, read once below without retrying.
    QTRY_VERIFY(isNear(findPad(monitor, pad.instanceId()).rightTrigger, 1));

    const PadState state = findPad(monitor, pad.instanceId());
    QCOMPARE(state.name, QStringLiteral("State Test Pad"));
    // Comparing the whole set also fails when a button is reported that nobody pressed. The axes
    // are compared with isNear because SDL holds them as 16-bit integers, in which 0.5 has no
    // exact value.
    QCOMPARE(state.heldButtons, (QSet<QString>{QStringLiteral("dpleft"), QStringLiteral("start")}));
    QVERIFY(isNear(state.leftStick.x(), 0.5));
    QVERIFY(isNear(state.leftStick.y(), 0));
    QVERIFY(isNear(state.rightStick.y(), -1));
    QVERIFY(isNear(state.leftTrigger, 0));
}

void PadMonitorTest::currentPadIsTheOneLastUsed() {
    PadMonitor monitor;
    QVERIFY(startPolling(monitor));
    QSignalSpy currentChanges(&monitor, &PadMonitor::currentPadChanged);
    VirtualPad first("First Test Pad");
    VirtualPad second("Second Test Pad");
    // The second pad was attached last, so the test waits for that one before it presses anything.
    QTRY_VERIFY(findPad(monitor, second.instanceId()).isConnected());

    second.setButton(SDL_CONTROLLER_BUTTON_B, true);
    QTRY_COMPARE(monitor.currentPad().id, second.instanceId());
    QVERIFY(monitor.currentPad().heldButtons.contains(QStringLiteral("b")));
    QCOMPARE(currentChanges.last().at(0).value<PadState>(), monitor.currentPad());

    // A stick barely off centre is drift, not a player picking up the other pad.
    first.setStick(SDL_CONTROLLER_AXIS_LEFTX, 0.2);
    // Nothing is expected to happen, so there is no change to wait for; three polls give the
    // monitor the chance to switch wrongly. A deflection of 0.2 must not take over, while 0.8
    // must.
    QVERIFY(waitForPolls(monitor, 3));
    QCOMPARE(monitor.currentPad().id, second.instanceId());
    first.setStick(SDL_CONTROLLER_AXIS_LEFTX, 0.8);
    QTRY_COMPARE(monitor.currentPad().id, first.instanceId());

    // When the current pad goes, the drawing has to follow whatever is left.
    first.detach();
    // Which pad takes over is left open, since a real controller may be connected; it just may not
    // be the detached one. The last signal has to agree with currentPad() again.
    QTRY_VERIFY(monitor.currentPad().id != first.instanceId());
    QCOMPARE(currentChanges.last().at(0).value<PadState>(), monitor.currentPad());
}

void PadMonitorTest::waitCatchesAButton_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("a") << int(SDL_CONTROLLER_BUTTON_A) << QStringLiteral("a");
    QTest::newRow("right shoulder")
        << int(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) << QStringLiteral("rightshoulder");
    QTest::newRow("d-pad down") << int(SDL_CONTROLLER_BUTTON_DPAD_DOWN) << QStringLiteral("dpdown");
    QTest::newRow("back") << int(SDL_CONTROLLER_BUTTON_BACK) << QStringLiteral("back");
    // A wait is not limited to the buttons of the rows above: this one is reported as well, under
    // SDL's own name for it.
    QTest::newRow("beyond the page's list")
        << int(SDL_CONTROLLER_BUTTON_MISC1) << QStringLiteral("misc1");
}

void PadMonitorTest::waitCatchesAButton() {
    QFETCH(int, button);
    QFETCH(QString, name);
    PadMonitor monitor;
    QVERIFY(startPolling(monitor));
    VirtualPad pad("Wait Test Pad");
    QTRY_VERIFY(findPad(monitor, pad.instanceId()).isConnected());
    // Both spies exist before the wait begins, so no signal can slip past them.
    QSignalSpy caught(&monitor, &PadMonitor::buttonCaught);
    QSignalSpy ended(&monitor, &PadMonitor::waitEnded);

    monitor.waitForButton();
    QVERIFY(monitor.isWaiting());
    pad.setButton(SDL_GameControllerButton(button), true);
    // A catch ends the wait too, so one press gives one buttonCaught and one waitEnded. The catch
    // has to be known by the time the end is seen.
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(caught.size(), 1);
    QCOMPARE(caught.first().at(0).toString(), name);
    QVERIFY(!monitor.isWaiting());

    // Only the first press counts.
    pad.setButton(SDL_CONTROLLER_BUTTON_Y, true);
    QVERIFY(waitForPolls(monitor, 3));
    QCOMPARE(caught.size(), 1);
}

void PadMonitorTest::waitCatchesATriggerPastTheThreshold_data() {
    QTest::addColumn<int>("axis");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("travel");
    QTest::addColumn<QString>("name");
    const int left = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    const int right = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // With a threshold of 0.5, a travel of 0.6 is caught under the trigger's SDL name, while 0.4
    // in a later row is not.
    QTest::newRow("left, past") << left << 0.5 << 0.6 << QStringLiteral("lefttrigger");
    QTest::newRow("right, past") << right << 0.5 << 0.6 << QStringLiteral("righttrigger");
    QTest::newRow("right, fully at the default")
        << right << 0.95 << 1.0 << QStringLiteral("righttrigger");
    // An empty name marks a row in which nothing may be caught.
    QTest::newRow("left, short of it") << left << 0.5 << 0.4 << QString();
    QTest::newRow("right, short of the default") << right << 0.95 << 0.9 << QString();
}

void PadMonitorTest::waitCatchesATriggerPastTheThreshold() {
    QFETCH(int, axis);
    QFETCH(double, threshold);
    QFETCH(double, travel);
    QFETCH(QString, name);
    PadMonitor monitor;
    monitor.setTriggerThreshold(threshold);
    QVERIFY(startPolling(monitor));
    VirtualPad pad("Trigger Test Pad");
    QTRY_VERIFY(findPad(monitor, pad.instanceId()).isConnected());
    QSignalSpy caught(&monitor, &PadMonitor::buttonCaught);

    monitor.waitForButton();
    pad.setTrigger(SDL_GameControllerAxis(axis), travel);
    // A pull short of the threshold neither counts as a catch nor ends the wait, so after three
    // polls the monitor must still be waiting.
    if (name.isEmpty()) {
        QVERIFY(waitForPolls(monitor, 3));
        QVERIFY(caught.isEmpty());
        QVERIFY(monitor.isWaiting());
        return;
    }
    QTRY_COMPARE(caught.size(), 1);
    QCOMPARE(caught.first().at(0).toString(), name);
}

// A trigger that rests past the threshold (a worn one, or one held down while clicking) would
// otherwise end every wait at once.
void PadMonitorTest::triggerHeldBeforeTheWaitCountsOnlyWhenPulledAgain() {
    PadMonitor monitor;
    monitor.setTriggerThreshold(0.5);
    QVERIFY(startPolling(monitor));
    VirtualPad pad("Held Trigger Test Pad");
    QTRY_VERIFY(findPad(monitor, pad.instanceId()).isConnected());
    pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.8);
    // The monitor has to have seen the trigger held before the wait starts. Otherwise the pull
    // could first appear during the wait and rightly count as a new one.
    QTRY_VERIFY(isNear(findPad(monitor, pad.instanceId()).leftTrigger, 0.8));
    QSignalSpy caught(&monitor, &PadMonitor::buttonCaught);

    monitor.waitForButton();
    // The trigger moves from 0.8 to 0.9 but never drops below 0.5, so this is not a new pull.
    pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.9);
    QVERIFY(waitForPolls(monitor, 3));
    QVERIFY(caught.isEmpty());

    pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.1);
    // The release has to be seen by a poll of its own. If 0.1 and 0.7 both fell between two polls,
    // the trigger would look held all along and nothing would be caught.
    QVERIFY(waitForPolls(monitor, 3));
    pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.7);
    QTRY_COMPARE(caught.size(), 1);
    QCOMPARE(caught.first().at(0).toString(), QStringLiteral("lefttrigger"));
}

void PadMonitorTest::waitEndsAfterTheTimeout() {
    PadMonitor monitor;
    // A short timeout keeps the test quick; it is set before the wait it applies to.
    monitor.setWaitTimeout(50ms);
    QVERIFY(startPolling(monitor));
    QSignalSpy caught(&monitor, &PadMonitor::buttonCaught);
    QSignalSpy ended(&monitor, &PadMonitor::waitEnded);

    monitor.waitForButton();
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(!monitor.isWaiting());
    QVERIFY(caught.isEmpty());

    VirtualPad pad("Late Test Pad");
    QTRY_VERIFY(findPad(monitor, pad.instanceId()).isConnected());
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    // Seeing the press in the state proves that it was polled, so the empty spy below means that
    // it was ignored and not merely late.
    QTRY_VERIFY(findPad(monitor, pad.instanceId()).heldButtons.contains(QStringLiteral("a")));
    QVERIFY(caught.isEmpty());
}

void PadMonitorTest::newWaitEndsTheOneBefore() {
    PadMonitor monitor;
    QVERIFY(startPolling(monitor));
    QSignalSpy ended(&monitor, &PadMonitor::waitEnded);

    monitor.waitForButton();
    monitor.waitForButton();
    // The count is checked without running the event loop, so the second call has to end the first
    // wait itself, before it returns. The new wait is then the one still running.
    QCOMPARE(ended.size(), 1);
    QVERIFY(monitor.isWaiting());
    monitor.cancelWait();
    QCOMPARE(ended.size(), 2);
    // Cancelling with no wait running sends nothing, so the count stays at 2: one for the replaced
    // wait and one for the cancelled one.
    monitor.cancelWait();
    QCOMPARE(ended.size(), 2);
}

void PadMonitorTest::rumblesEveryPadThatCan() {
    PadMonitor monitor;
    QVERIFY(startPolling(monitor));
    VirtualPad first("First Rumble Pad");
    VirtualPad second("Second Rumble Pad");
    VirtualPad still("Pad Without Motors", false);
    QTRY_VERIFY(findPad(monitor, still.instanceId()).isConnected());
    QVERIFY(monitor.anyPadCanRumble());

    // The requests are compared straight after the call, so rumble() must reach the pads at once
    // and not at the next poll.
    monitor.rumble(50);
    using Request = std::pair<quint16, quint16>;
    // Comparing the whole list shows that each pad got exactly one request, with both values at 50
    // %, which is 0x8000.
    QCOMPARE(first.rumbleRequests, QList<Request>{Request(0x8000, 0x8000)});
    QCOMPARE(second.rumbleRequests, QList<Request>{Request(0x8000, 0x8000)});
    QVERIFY(still.rumbleRequests.isEmpty());
}

void PadMonitorTest::rumbleStopsByItselfAndWhenInactive() {
    PadMonitor monitor;
    QVERIFY(startPolling(monitor));
    VirtualPad pad("Stopping Rumble Pad");
    QTRY_VERIFY(findPad(monitor, pad.instanceId()).isConnected());
    using Request = std::pair<quint16, quint16>;

    monitor.rumble(100);
    QCOMPARE(pad.rumbleRequests.last(), Request(0xFFFF, 0xFFFF));
    // No one asks for the stop here: the monitor has to send the zero request by itself within the
    // time QTRY_COMPARE allows.
    QTRY_COMPARE(pad.rumbleRequests.last(), Request(0, 0));

    monitor.rumble(30);
    // 30 % of 65535 is 19660.5, which is rounded up to 19661.
    QCOMPARE(pad.rumbleRequests.last(), Request(19661, 19661));
    monitor.setActive(false);
    // Switching off has to stop the rumble before setActive() returns, as this check does not
    // wait.
    QCOMPARE(pad.rumbleRequests.last(), Request(0, 0));
}

// The community mapping file makes a joystick SDL does not know a game controller, under the
// file's name for it; here the joystick is there before SDL's controller part starts.
void PadMonitorTest::mappingFileIsLoaded() {
    // The joystick part is started here because the stick is attached before any monitor exists.
    // SDL counts these starts, so the matching quit at the end gives back only this one.
    QVERIFY(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0);
    {
        // The inner scope makes sure that the monitor and then the joystick are destroyed before
        // the joystick subsystem is quit.
        VirtualPad joystick("Unmapped Test Stick", false, VirtualPad::Kind::PlainJoystick);
        QVERIFY(joystick.isAttached());
        QTemporaryDir userFolder;
        QVERIFY(userFolder.isValid());
        QFile mappings(userFolder.filePath(QStringLiteral("gamecontrollerdb.txt")));
        QVERIFY(mappings.open(QIODevice::WriteOnly));
        // The comment line comes first to show that it does not keep the mapping below it from
        // being read.
        mappings.write("# a comment line, as in the community file\n");
        // A mapping line holds the GUID, the name and then the bindings: a:b0 ties button a to
        // joystick button 0, and leftx:a0 ties the stick to axis 0. SDL skips lines for another
        // platform, so the running one is filled in.
        mappings.write(
            QStringLiteral("%1,Mapped Test Pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:%2,\n")
                .arg(joystick.mappingGuid(), QString::fromLatin1(SDL_GetPlatform()))
                .toUtf8());
        // Closing writes out what QFile still buffers, so the monitor finds the complete file.
        mappings.close();

        PadMonitor monitor;
        // The folder is set before polling starts, so that the mapping is known when the monitor
        // looks for controllers.
        monitor.setMappingFolder(userFolder.path());
        QVERIFY(startPolling(monitor));
        QTRY_VERIFY(findPad(monitor, joystick.instanceId()).isConnected());
        // The name has to come from the file and not from the joystick, which calls itself
        // Unmapped Test Stick.
        QCOMPARE(findPad(monitor, joystick.instanceId()).name, QStringLiteral("Mapped Test Pad"));
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

QTEST_MAIN(PadMonitorTest)
#include "tst_padmonitor.moc"
