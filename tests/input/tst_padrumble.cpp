/*
 * Checks how PadRumble turns a percentage into motor strengths and which pads it sends them to.
 * Virtual pads record the rumble requests they get, so the tests start a rumble on a polling
 * PadService and read those records. A pair of zeros is the request that stops the motors.
 */
#include "input/PadRumble.h"
#include "input/PadService.h"
#include "input/PadTestSupport.h"
#include "input/VirtualPad.h"

#include <QtTest>

// Real controllers on the test machine may be connected too; every check looks at the
// virtual pads by their own names and ids, or at changes.
class PadRumbleTest : public QObject {
    Q_OBJECT

private slots:
    void rumbleMagnitudes_data();
    void rumbleMagnitudes();
    void rumblesEveryPadThatCan();
    void rumbleStopsByItselfAndWhenInactive();
};

void PadRumbleTest::rumbleMagnitudes_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("magnitude");
    QTest::newRow("off") << 0 << 0;
    QTest::newRow("1 %") << 1 << 655;
    // Half of 65535 is 32767.5, which rounds up to 32768, or 0x8000; 1 % is 655.35 and rounds down
    // to 655.
    QTest::newRow("half, rounded up") << 50 << 0x8000;
    QTest::newRow("full") << 100 << 0xFFFF;
    QTest::newRow("below the range") << -5 << 0;
    QTest::newRow("above the range") << 150 << 0xFFFF;
}

void PadRumbleTest::rumbleMagnitudes() {
    QFETCH(int, percent);
    QFETCH(int, magnitude);
    QCOMPARE(int(rumbleMagnitude(percent)), magnitude);
}

void PadRumbleTest::rumblesEveryPadThatCan() {
    PadService service;
    PadRumble rumble(service);
    QVERIFY(startPolling(service));
    VirtualPad first("First Rumble Pad");
    VirtualPad second("Second Rumble Pad");
    VirtualPad still("Pad Without Motors", false);
    // Waits for the pad attached last and takes the two before it to be listed by then.
    QTRY_VERIFY(findPad(service, still.instanceId()).isConnected());
    QVERIFY(rumble.anyPadCanRumble());

    rumble.start(50);
    using Request = std::pair<quint16, quint16>;
    QCOMPARE(first.rumbleRequests, QList<Request>{Request(0x8000, 0x8000)});
    QCOMPARE(second.rumbleRequests, QList<Request>{Request(0x8000, 0x8000)});
    QVERIFY(still.rumbleRequests.isEmpty());
}

void PadRumbleTest::rumbleStopsByItselfAndWhenInactive() {
    PadService service;
    PadRumble rumble(service);
    QVERIFY(startPolling(service));
    VirtualPad pad("Stopping Rumble Pad");
    QTRY_VERIFY(findPad(service, pad.instanceId()).isConnected());
    using Request = std::pair<quint16, quint16>;

    rumble.start(100);
    QCOMPARE(pad.rumbleRequests.last(), Request(0xFFFF, 0xFFFF));
    QTRY_COMPARE(pad.rumbleRequests.last(), Request(0, 0));

    rumble.start(30);
    // 30 % of 65535 is 19660.5, rounded up to 19661.
    QCOMPARE(pad.rumbleRequests.last(), Request(19661, 19661));
    service.releasePolling(&service);
    // Compared without QTRY: the end of polling has to stop the motors at once, not when the
    // rumble would have run out.
    QCOMPARE(pad.rumbleRequests.last(), Request(0, 0));
}

QTEST_MAIN(PadRumbleTest)
#include "tst_padrumble.moc"
