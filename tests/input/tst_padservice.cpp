/*
 * Tests PadService against virtual SDL pads: when it polls, which pads it lists, what state it
 * reports and which pad it calls current. Clients switch polling on and off with requestPolling()
 * and releasePolling(); here the service itself or a plain QObject serves as the client. A change
 * on a virtual pad shows up after a later poll, so the tests wait for the state or for a number of
 * polls before they check it. Signals that carry a list or a state are compared with what the
 * getters return.
 */
#include "input/PadService.h"
#include "input/PadTestSupport.h"
#include "input/VirtualPad.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Real controllers on the test machine may be connected too; every check looks at the
// virtual pads by their own names and ids, or at changes.
class PadServiceTest : public QObject {
    Q_OBJECT

private slots:
    void pollingOnlyWhileAsked();
    void pollingWhileAnyClientAsks();
    void connectedListFollowsAttachAndDetach();
    void stateFollowsThePad();
    void currentPadIsTheOneLastUsed();
    void mappingFileIsLoaded();
};

void PadServiceTest::pollingOnlyWhileAsked() {
    PadService service;
    // Lets the event loop run for 100 ms, so that a service polling without being asked would show
    // it in the count.
    QTest::qWait(100);
    QCOMPARE(service.pollCount(), 0);

    QVERIFY(startPolling(service));
    VirtualPad pad("Inactive Test Pad");
    QVERIFY(pad.isAttached());
    QTRY_VERIFY(findPad(service, pad.instanceId()).isConnected());

    service.releasePolling(&service);
    QVERIFY(!service.isPolling());
    const int pollsBefore = service.pollCount();
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    QTest::qWait(100);
    QCOMPARE(service.pollCount(), pollsBefore);
    // A is down on the pad, but the service still reports the state of its last poll.
    QVERIFY(!findPad(service, pad.instanceId()).heldButtons.contains(QStringLiteral("a")));

    // Active again, it catches up with what happened meanwhile.
    service.requestPolling(&service);
    QTRY_VERIFY(findPad(service, pad.instanceId()).heldButtons.contains(QStringLiteral("a")));
}

// Every client that asked has to let go, or be destroyed, before polling stops; SDL keeps
// running meanwhile.
void PadServiceTest::pollingWhileAnyClientAsks() {
    PadService service;
    QSignalSpy changes(&service, &PadService::pollingChanged);
    QObject page;
    auto dialog = std::make_unique<QObject>();

    service.requestPolling(&page);
    service.requestPolling(dialog.get());
    // A repeated request by the same client does not add up: the single release of page below is
    // enough to let it go.
    service.requestPolling(&page);
    QVERIFY(service.isPolling());
    // The signal tells of polling starting or stopping, so three requests send it once.
    QCOMPARE(changes.size(), 1);
    QVERIFY(waitForPolls(service, 1));

    service.releasePolling(&page);
    QVERIFY(service.isPolling());
    dialog.reset();
    QVERIFY(!service.isPolling());
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.last().at(0).toBool(), false);
    QVERIFY(SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0);
    const int polls = service.pollCount();
    QTest::qWait(100);
    QCOMPARE(service.pollCount(), polls);

    // Page holds no request any more, so releasing it again changes nothing and sends no signal.
    service.releasePolling(&page);
    QCOMPARE(changes.size(), 2);
}

void PadServiceTest::connectedListFollowsAttachAndDetach() {
    PadService service;
    QVERIFY(startPolling(service));
    QSignalSpy changes(&service, &PadService::padsChanged);
    const QString name = QStringLiteral("Attach Test Pad");

    VirtualPad pad("Attach Test Pad");
    QVERIFY(pad.isAttached());
    QTRY_VERIFY(service.padNames().contains(name));
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().at(0).toStringList(), service.padNames());

    // Makes sure that the signal found below comes from the detach and not from the attach.
    changes.clear();
    pad.detach();
    QTRY_VERIFY(!service.padNames().contains(name));
    QVERIFY(!changes.isEmpty());
    QVERIFY(!changes.last().at(0).toStringList().contains(name));
}

void PadServiceTest::stateFollowsThePad() {
    PadService service;
    QVERIFY(startPolling(service));
    VirtualPad pad("State Test Pad", false);
    QTRY_VERIFY(findPad(service, pad.instanceId()).isConnected());
    QVERIFY(!findPad(service, pad.instanceId()).canRumble);

    pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.setButton(SDL_CONTROLLER_BUTTON_START, true);
    pad.setStick(SDL_CONTROLLER_AXIS_LEFTX, 0.5);
    pad.setStick(SDL_CONTROLLER_AXIS_RIGHTY, -1);
    pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    // The trigger is set last, so once it reads 1 the buttons and sticks set before it have been
    // read too, and one snapshot serves for all the checks below.
    QTRY_VERIFY(isNear(findPad(service, pad.instanceId()).rightTrigger, 1));

    const PadState state = findPad(service, pad.instanceId());
    QCOMPARE(state.name, QStringLiteral("State Test Pad"));
    QCOMPARE(state.heldButtons, (QSet<QString>{QStringLiteral("dpleft"), QStringLiteral("start")}));
    QVERIFY(isNear(state.leftStick.x(), 0.5));
    QVERIFY(isNear(state.leftStick.y(), 0));
    QVERIFY(isNear(state.rightStick.y(), -1));
    QVERIFY(isNear(state.leftTrigger, 0));
}

void PadServiceTest::currentPadIsTheOneLastUsed() {
    PadService service;
    QVERIFY(startPolling(service));
    QSignalSpy currentChanges(&service, &PadService::currentPadChanged);
    VirtualPad first("First Test Pad");
    VirtualPad second("Second Test Pad");
    QTRY_VERIFY(findPad(service, second.instanceId()).isConnected());

    second.setButton(SDL_CONTROLLER_BUTTON_B, true);
    QTRY_COMPARE(service.currentPad().id, second.instanceId());
    QVERIFY(service.currentPad().heldButtons.contains(QStringLiteral("b")));
    QCOMPARE(currentChanges.last().at(0).value<PadState>(), service.currentPad());

    // A stick barely off centre is drift, not a player picking up the other pad.
    first.setStick(SDL_CONTROLLER_AXIS_LEFTX, 0.2);
    QVERIFY(waitForPolls(service, 3));
    QCOMPARE(service.currentPad().id, second.instanceId());
    // 0.2 must leave the current pad alone and 0.8 must change it; where the limit lies between
    // them is not fixed here.
    first.setStick(SDL_CONTROLLER_AXIS_LEFTX, 0.8);
    QTRY_COMPARE(service.currentPad().id, first.instanceId());

    // When the current pad goes, the drawing has to follow whatever is left.
    first.detach();
    // Asks that first is gone, not that second takes over, because a real controller may be the
    // one chosen.
    QTRY_VERIFY(service.currentPad().id != first.instanceId());
    QCOMPARE(currentChanges.last().at(0).value<PadState>(), service.currentPad());
}

// The community mapping file makes a joystick SDL does not know a game controller, under the
// file's name for it; here the joystick is there before SDL's controller part starts.
void PadServiceTest::mappingFileIsLoaded() {
    // SDL counts the starts of a subsystem. This one lets the virtual joystick exist before the
    // service does, and the quit at the end balances it.
    QVERIFY(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0);
    {
        // The inner scope destroys the service and the joystick before SDL_QuitSubSystem() runs
        // below.
        VirtualPad joystick("Unmapped Test Stick", false, VirtualPad::Kind::PlainJoystick);
        QVERIFY(joystick.isAttached());
        QTemporaryDir userFolder;
        QVERIFY(userFolder.isValid());
        QFile mappings(userFolder.filePath(QStringLiteral("gamecontrollerdb.txt")));
        QVERIFY(mappings.open(QIODevice::WriteOnly));
        mappings.write("# a comment line, as in the community file\n");
        // A mapping line holds the joystick's GUID, the name to show and the bindings. SDL skips
        // lines for another platform, hence SDL_GetPlatform().
        mappings.write(
            QStringLiteral("%1,Mapped Test Pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:%2,\n")
                .arg(joystick.mappingGuid(), QString::fromLatin1(SDL_GetPlatform()))
                .toUtf8());
        // Flushes the lines to disk before the service comes to read them.
        mappings.close();

        PadService service;
        service.setMappingFolder(userFolder.path());
        QVERIFY(startPolling(service));
        QTRY_VERIFY(findPad(service, joystick.instanceId()).isConnected());
        QCOMPARE(findPad(service, joystick.instanceId()).name, QStringLiteral("Mapped Test Pad"));
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

QTEST_MAIN(PadServiceTest)
#include "tst_padservice.moc"
