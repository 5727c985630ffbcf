/*
 * Covers when a rumble test can be run and what it sends. rumbleTestBlocker gives the reason that
 * stands in the way, or an empty text, and the button turns this into its enabled state and tool
 * tip as the switch and the connected pads change. The virtual pad records each request, so the
 * strength can be checked without a motor.
 */
#include "input/PadRumble.h"
#include "input/PadService.h"
#include "input/PadTestSupport.h"
#include "input/VirtualPad.h"
#include "ui/controls/RumbleTestButton.h"

#include <QtTest>
#include <memory>

namespace {

const QString switchedOffTip = QStringLiteral("Rumble is switched off.");
const QString noMotorTip = QStringLiteral("No connected controller can rumble.");

using Request = std::pair<quint16, quint16>;

} // namespace

class RumbleTestButtonTest : public QObject {
    Q_OBJECT

private slots:
    void blocker_data();
    void blocker();
    void text();
    void followsTheSwitchAndThePads();
    void rumblesAtTheStrength_data();
    void rumblesAtTheStrength();
};

void RumbleTestButtonTest::blocker_data() {
    QTest::addColumn<bool>("switchedOn");
    QTest::addColumn<bool>("padCanRumble");
    QTest::addColumn<QString>("reason");
    QTest::newRow("ready") << true << true << QString();
    QTest::newRow("no motor") << true << false << noMotorTip;
    QTest::newRow("switched off") << false << true << switchedOffTip;
    // With both reasons present, the switch is named and not the missing motor.
    QTest::newRow("both") << false << false << switchedOffTip;
}

void RumbleTestButtonTest::blocker() {
    QFETCH(bool, switchedOn);
    QFETCH(bool, padCanRumble);
    QFETCH(QString, reason);
    QCOMPARE(rumbleTestBlocker(switchedOn, padCanRumble), reason);
}

void RumbleTestButtonTest::text() {
    PadService service;
    PadRumble rumble(service);
    RumbleTestButton button(&service, &rumble);
    QCOMPARE(button.text(), QStringLiteral("Test Rumble"));
}

void RumbleTestButtonTest::followsTheSwitchAndThePads() {
    PadService service;
    PadRumble rumble(service);
    RumbleTestButton button(&service, &rumble);
    // Rumble counts as switched on from the start, so the missing pad is what disables the button
    // here.
    QVERIFY(!button.isEnabled());
    QCOMPARE(button.toolTip(), noMotorTip);
    QVERIFY(startPolling(service));
    if (rumble.anyPadCanRumble())
        QSKIP("A real controller with motors is connected to this machine.");

    VirtualPad still("Pad Without Motors", false);
    // Waits until the service knows the pad. Otherwise the button might be disabled just because
    // the pad had not been noticed yet.
    QTRY_VERIFY(findPad(service, still.instanceId()).isConnected());
    QVERIFY(!button.isEnabled());
    QCOMPARE(button.toolTip(), noMotorTip);

    auto rumbling = std::make_unique<VirtualPad>("Pad With Motors");
    QTRY_VERIFY(button.isEnabled());
    QVERIFY(!button.toolTip().isEmpty());
    button.setRumbleSwitchedOn(false);
    QVERIFY(!button.isEnabled());
    QCOMPARE(button.toolTip(), switchedOffTip);
    button.setRumbleSwitchedOn(true);
    QVERIFY(button.isEnabled());

    rumbling.reset();
    QTRY_VERIFY(!button.isEnabled());
    QCOMPARE(button.toolTip(), noMotorTip);
}

void RumbleTestButtonTest::rumblesAtTheStrength_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("magnitude");
    QTest::newRow("full") << 100 << 0xFFFF;
    // Percentages are taken of 65535 and rounded to nearest: 50 gives 32767.5 and so 0x8000, and
    // 25 gives 16383.75 and so 16384. Cutting off the fraction would be one short in both rows.
    QTest::newRow("half") << 50 << 0x8000;
    QTest::newRow("a quarter") << 25 << 16384;
}

void RumbleTestButtonTest::rumblesAtTheStrength() {
    QFETCH(int, percent);
    QFETCH(int, magnitude);
    PadService service;
    PadRumble rumble(service);
    RumbleTestButton button(&service, &rumble);
    QVERIFY(startPolling(service));
    VirtualPad pad("Strength Test Pad");
    QTRY_VERIFY(button.isEnabled());

    button.setStrength(percent);
    button.click();
    // The request is there as soon as click() returns. One click makes one request, with the same
    // magnitude in both values.
    QCOMPARE(pad.rumbleRequests, QList<Request>{Request(magnitude, magnitude)});
}

QTEST_MAIN(RumbleTestButtonTest)
#include "tst_rumbletestbutton.moc"
