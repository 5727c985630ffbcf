/*
 * Drives a PadPressWait with virtual SDL pads and checks which presses it reports and how it ends.
 * Each test puts a wait on top of a polling PadService; input set on a VirtualPad reaches the wait
 * through the service's polls, so it arrives with a delay. Expected signals are therefore awaited
 * with QTRY macros, while a missing signal is checked after a few more polls. A wait ends by a
 * catch, a timeout, a cancel or a new start, and ended reports each of these.
 */
#include "input/PadPressWait.h"
#include "input/PadService.h"
#include "input/PadTestSupport.h"
#include "input/VirtualPad.h"

#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;

// Real controllers on the test machine may be connected too; every check looks at the
// virtual pads by their own names and ids, or at changes.
class PadPressWaitTest : public QObject {
    Q_OBJECT

private slots:
    void waitCatchesAButton_data();
    void waitCatchesAButton();
    void waitCatchesATriggerPastTheThreshold_data();
    void waitCatchesATriggerPastTheThreshold();
    void triggerHeldBeforeTheWaitCountsOnlyWhenPulledAgain();
    void waitEndsAfterTheTimeout();
    void newWaitEndsTheOneBefore();
};

void PadPressWaitTest::waitCatchesAButton_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("a") << int(SDL_CONTROLLER_BUTTON_A) << QStringLiteral("a");
    QTest::newRow("right shoulder")
        << int(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) << QStringLiteral("rightshoulder");
    QTest::newRow("d-pad down") << int(SDL_CONTROLLER_BUTTON_DPAD_DOWN) << QStringLiteral("dpdown");
    QTest::newRow("back") << int(SDL_CONTROLLER_BUTTON_BACK) << QStringLiteral("back");
    // MISC1 lies behind the d-pad buttons in SDL's enum and so outside bindablePadControls(), yet
    // the wait still reports it under SDL's name.
    QTest::newRow("beyond the page's list")
        << int(SDL_CONTROLLER_BUTTON_MISC1) << QStringLiteral("misc1");
}

void PadPressWaitTest::waitCatchesAButton() {
    QFETCH(int, button);
    QFETCH(QString, name);
    PadService service;
    PadPressWait wait(service);
    QVERIFY(startPolling(service));
    VirtualPad pad("Wait Test Pad");
    QTRY_VERIFY(findPad(service, pad.instanceId()).isConnected());
    QSignalSpy caught(&wait, &PadPressWait::caught);
    QSignalSpy ended(&wait, &PadPressWait::ended);

    wait.start();
    QVERIFY(wait.isWaiting());
    pad.setButton(SDL_GameControllerButton(button), true);
    QTRY_COMPARE(ended.size(), 1);
    // By the time ended is seen, the single caught signal must already be there.
    QCOMPARE(caught.size(), 1);
    QCOMPARE(caught.first().at(0).toString(), name);
    QVERIFY(!wait.isWaiting());

    // Only the first press counts.
    pad.setButton(SDL_CONTROLLER_BUTTON_Y, true);
    // Gives the service time to read Y; checked at once, the count would still be 1 even if a
    // second press were reported.
    QVERIFY(waitForPolls(service, 3));
    QCOMPARE(caught.size(), 1);
}

void PadPressWaitTest::waitCatchesATriggerPastTheThreshold_data() {
    QTest::addColumn<int>("axis");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("travel");
    // An empty name marks a pull that must not be caught.
    QTest::addColumn<QString>("name");
    const int left = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    const int right = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    QTest::newRow("left, past") << left << 0.5 << 0.6 << QStringLiteral("lefttrigger");
    QTest::newRow("right, past") << right << 0.5 << 0.6 << QStringLiteral("righttrigger");
    QTest::newRow("right, fully at the default")
        << right << 0.95 << 1.0 << QStringLiteral("righttrigger");
    QTest::newRow("left, short of it") << left << 0.5 << 0.4 << QString();
    QTest::newRow("right, short of the default") << right << 0.95 << 0.9 << QString();
}

void PadPressWaitTest::waitCatchesATriggerPastTheThreshold() {
    QFETCH(int, axis);
    QFETCH(double, threshold);
    QFETCH(double, travel);
    QFETCH(QString, name);
    PadService service;
    PadPressWait wait(service);
    wait.setTriggerThreshold(threshold);
    QVERIFY(startPolling(service));
    VirtualPad pad("Trigger Test Pad");
    QTRY_VERIFY(findPad(service, pad.instanceId()).isConnected());
    QSignalSpy caught(&wait, &PadPressWait::caught);

    wait.start();
    pad.setTrigger(SDL_GameControllerAxis(axis), travel);
    if (name.isEmpty()) {
        QVERIFY(waitForPolls(service, 3));
        QVERIFY(caught.isEmpty());
        // Rules out that the wait has simply run out, in which case an empty caught would say
        // nothing about the threshold.
        QVERIFY(wait.isWaiting());
        return;
    }
    QTRY_COMPARE(caught.size(), 1);
    QCOMPARE(caught.first().at(0).toString(), name);
}

// A trigger that rests past the threshold (a worn one, or one held down while clicking) would
// otherwise end every wait at once.
void PadPressWaitTest::triggerHeldBeforeTheWaitCountsOnlyWhenPulledAgain() {
    PadService service;
    PadPressWait wait(service);
    wait.setTriggerThreshold(0.5);
    QVERIFY(startPolling(service));
    VirtualPad pad("Held Trigger Test Pad");
    QTRY_VERIFY(findPad(service, pad.instanceId()).isConnected());
    pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.8);
    // The service must have seen 0.8 before the wait starts, or the rise from 0 could reach the
    // wait as a new pull past 0.5.
    QTRY_VERIFY(isNear(findPad(service, pad.instanceId()).leftTrigger, 0.8));
    QSignalSpy caught(&wait, &PadPressWait::caught);

    wait.start();
    // From 0.8 to 0.9 the trigger moves but does not drop below 0.5, so this is still the old
    // hold.
    pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.9);
    QVERIFY(waitForPolls(service, 3));
    QVERIFY(caught.isEmpty());

    pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.1);
    // The release needs a poll of its own. Set back to back, 0.7 could replace 0.1 before it is
    // read, and the service would see 0.9 go to 0.7 with no release between.
    QVERIFY(waitForPolls(service, 3));
    pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.7);
    QTRY_COMPARE(caught.size(), 1);
    QCOMPARE(caught.first().at(0).toString(), QStringLiteral("lefttrigger"));
}

void PadPressWaitTest::waitEndsAfterTheTimeout() {
    PadService service;
    PadPressWait wait(service);
    wait.setTimeout(50ms);
    QVERIFY(startPolling(service));
    QSignalSpy caught(&wait, &PadPressWait::caught);
    QSignalSpy ended(&wait, &PadPressWait::ended);

    wait.start();
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(!wait.isWaiting());
    QVERIFY(caught.isEmpty());

    VirtualPad pad("Late Test Pad");
    QTRY_VERIFY(findPad(service, pad.instanceId()).isConnected());
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    // Proves that the service has read the press, so an empty caught means that the ended wait
    // ignored it.
    QTRY_VERIFY(findPad(service, pad.instanceId()).heldButtons.contains(QStringLiteral("a")));
    QVERIFY(caught.isEmpty());
}

void PadPressWaitTest::newWaitEndsTheOneBefore() {
    PadService service;
    PadPressWait wait(service);
    QVERIFY(startPolling(service));
    QSignalSpy ended(&wait, &PadPressWait::ended);

    wait.start();
    wait.start();
    // Checked without running the event loop: the second start() has to end the first wait before
    // it returns.
    QCOMPARE(ended.size(), 1);
    QVERIFY(wait.isWaiting());
    wait.cancel();
    QCOMPARE(ended.size(), 2);
    // With no wait running, cancel() sends no further ended.
    wait.cancel();
    QCOMPARE(ended.size(), 2);
}

QTEST_MAIN(PadPressWaitTest)
#include "tst_padpresswait.moc"
