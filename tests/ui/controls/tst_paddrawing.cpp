/*
 * Checks a drawn controller through the numbers it reports instead of its pixels. The tests that
 * need input fill a PadState by hand, so neither SDL nor a real controller takes part, and hand it
 * to a fresh PadDrawing. They then read back stickView, triggerView or isLit. Positions and radii
 * follow the size of the widget, so it is resized before its geometry is read. Dead zone,
 * threshold, bindings and swapped sticks are set apart from the pad state, and the answers have to
 * combine both.
 */
#include "settings/Schema.h"
#include "ui/controls/PadDrawing.h"

#include <QtTest>
#include <cmath>
#include <numbers>

namespace {

using Side = PadDrawing::Side;

// The id and name set this pad apart from the default-built one in nothingLitWithoutAPad, which
// lights nothing. Tests that expect a button or trigger to light start from here.
PadState connectedPad() {
    PadState pad;
    pad.id = 7;
    pad.name = QStringLiteral("Drawing Test Pad");
    return pad;
}

// The tolerance is absolute because some expected values are 0, such as the dead zone radius for a
// dead zone of 0, where a relative comparison is no help.
bool isNear(qreal value, qreal expected) {
    return std::abs(value - expected) < 1e-6;
}

} // namespace

class PadDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void fitsOnThePage();
    void stickAgainstTheDeadZone_data();
    void stickAgainstTheDeadZone();
    void swappedSticks();
    void triggerAgainstTheThreshold_data();
    void triggerAgainstTheThreshold();
    void buttonsLightWhatIsBoundToThem_data();
    void buttonsLightWhatIsBoundToThem();
    void defaultBindingsUntilSet();
    void nothingLitWithoutAPad();
    void keepsItsProportionsWhenWider();
};

void PadDrawingTest::fitsOnThePage() {
    PadDrawing drawing;
    QVERIFY(drawing.sizeHint().width() <= 360);
    QVERIFY(drawing.sizeHint().height() <= 170);
    QVERIFY(drawing.minimumSizeHint().width() <= drawing.sizeHint().width());
    QCOMPARE(drawing.accessibleName(), QStringLiteral("Controller input"));
}

void PadDrawingTest::stickAgainstTheDeadZone_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<double>("deadZone");
    QTest::addColumn<QPointF>("dotOffset"); // from the centre, in radii
    QTest::addColumn<bool>("inside");
    QTest::newRow("at rest") << int(Side::Left) << QPointF(0, 0) << 0.24 << QPointF(0, 0) << true;
    // The distance from the centre is sqrt(0.01 + 0.0225), about 0.18, so the stick lies within
    // 0.24. The dot still shows the drift.
    QTest::newRow("drifting") << int(Side::Left) << QPointF(0.1, -0.15) << 0.24
                              << QPointF(0.1, -0.15) << true;
    QTest::newRow("pushed right") << int(Side::Left) << QPointF(0.5, 0) << 0.24 << QPointF(0.5, 0)
                                  << false;
    // The edge belongs to the outside: a deflection of 0.3 with a dead zone of 0.3 counts as
    // pushed, so the inside test has to be strictly less than.
    QTest::newRow("on the ring") << int(Side::Right) << QPointF(0, 0.3) << 0.3 << QPointF(0, 0.3)
                                 << false;
    QTest::newRow("inside a wider dead zone")
        << int(Side::Right) << QPointF(0.5, 0) << 0.6 << QPointF(0.5, 0) << true;
    QTest::newRow("no dead zone") << int(Side::Right) << QPointF(0.01, 0) << 0.0 << QPointF(0.01, 0)
                                  << false;
    // A corner reads past full travel on both axes; the dot stays on the rim.
    QTest::newRow("corner") << int(Side::Left) << QPointF(1, 1) << 0.24
                            << QPointF(std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2) << false;
}

void PadDrawingTest::stickAgainstTheDeadZone() {
    QFETCH(int, side);
    QFETCH(QPointF, position);
    QFETCH(double, deadZone);
    QFETCH(QPointF, dotOffset);
    QFETCH(bool, inside);
    PadDrawing drawing;
    drawing.resize(drawing.sizeHint());
    PadState pad = connectedPad();
    (Side(side) == Side::Left ? pad.leftStick : pad.rightStick) = position;
    drawing.setPadState(pad);
    drawing.setDeadZone(deadZone);

    const PadDrawing::StickView view = drawing.stickView(Side(side));
    QVERIFY(view.radius > 0);
    QVERIFY(isNear(view.deadZoneRadius, view.radius * deadZone));
    // Offsets are in radii, so they hold at any widget size. The corner row (1, 1) has length
    // 1.414 and is scaled back to 0.707 on both axes, which puts the dot exactly one radius from
    // the centre.
    QVERIFY(isNear(view.dot.x(), view.centre.x() + dotOffset.x() * view.radius));
    QVERIFY(isNear(view.dot.y(), view.centre.y() + dotOffset.y() * view.radius));
    QCOMPARE(view.insideDeadZone, inside);
    // The other stick is untouched.
    const PadDrawing::StickView other =
        drawing.stickView(Side(side) == Side::Left ? Side::Right : Side::Left);
    QCOMPARE(other.dot, other.centre);
}

void PadDrawingTest::swappedSticks() {
    PadDrawing drawing;
    drawing.resize(drawing.sizeHint());
    // Left and right are places on the pad. The swap exchanges the roles of the two sticks and
    // leaves the sides as they are.
    QVERIFY(drawing.stickView(Side::Left).isControlStick);
    QVERIFY(!drawing.stickView(Side::Right).isControlStick);

    drawing.setSticksSwapped(true);
    QVERIFY(!drawing.stickView(Side::Left).isControlStick);
    QVERIFY(drawing.stickView(Side::Right).isControlStick);
}

void PadDrawingTest::triggerAgainstTheThreshold_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("travel");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("left at rest") << int(Side::Left) << 0.0 << 0.95 << false;
    QTest::newRow("left short") << int(Side::Left) << 0.9 << 0.95 << false;
    // Reaching the threshold is enough: 0.95 against 0.95 is pressed.
    QTest::newRow("left at the point") << int(Side::Left) << 0.95 << 0.95 << true;
    QTest::newRow("right past a low point") << int(Side::Right) << 0.3 << 0.1 << true;
    QTest::newRow("right short") << int(Side::Right) << 0.5 << 0.6 << false;
}

void PadDrawingTest::triggerAgainstTheThreshold() {
    QFETCH(int, side);
    QFETCH(double, travel);
    QFETCH(double, threshold);
    QFETCH(bool, pressed);
    PadDrawing drawing;
    drawing.resize(drawing.sizeHint());
    PadState pad = connectedPad();
    (Side(side) == Side::Left ? pad.leftTrigger : pad.rightTrigger) = travel;
    drawing.setPadState(pad);
    // Set after the state, so the pressed result must follow a later change of threshold too.
    drawing.setTriggerThreshold(threshold);

    const PadDrawing::TriggerView view = drawing.triggerView(Side(side));
    QVERIFY(view.bar.width() > 0);
    // The fill shows plain travel and ignores the threshold: 0.9 fills nine tenths of the bar,
    // though with a threshold of 0.95 the trigger is not pressed.
    QVERIFY(isNear(view.fillWidth, view.bar.width() * travel));
    // The left bar fills from its left end, the right one from its right end.
    const qreal expectedLine = Side(side) == Side::Left
                                   ? view.bar.left() + view.bar.width() * threshold
                                   : view.bar.right() - view.bar.width() * threshold;
    // On the right bar a threshold of 0.1 puts the line a tenth of the width in from the right
    // end. Fill and line are measured from the same end, so they meet when travel equals the
    // threshold.
    QVERIFY(isNear(view.thresholdX, expectedLine));
    QCOMPARE(view.pressed, pressed);
    const QString triggerBinding =
        Side(side) == Side::Left ? QStringLiteral("pad_l") : QStringLiteral("pad_r");
    QCOMPARE(drawing.isLit(triggerBinding), pressed);
}

void PadDrawingTest::buttonsLightWhatIsBoundToThem_data() {
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("lit");
    QTest::newRow("nothing held") << QStringList() << QStringList();
    QTest::newRow("a lights B, bound there")
        << QStringList{QStringLiteral("a")} << QStringList{QStringLiteral("pad_b")};
    QTest::newRow("one button bound twice")
        << QStringList{QStringLiteral("start")}
        << QStringList{QStringLiteral("pad_start"), QStringLiteral("pad_dpad_up")};
    QTest::newRow("unbound button") << QStringList{QStringLiteral("guide")} << QStringList();
    QTest::newRow("d-pad") << QStringList{QStringLiteral("dpleft"), QStringLiteral("dpdown")}
                           << QStringList{QStringLiteral("pad_dpad_left"),
                                          QStringLiteral("pad_dpad_down")};
}

void PadDrawingTest::buttonsLightWhatIsBoundToThem() {
    QFETCH(QStringList, held);
    QFETCH(QStringList, lit);
    PadDrawing drawing;
    QHash<QString, QString> bindings;
    // Starts from the defaults; QHash::insert overwrites a key it already holds, so the inserts
    // below replace single entries.
    for (const Binding& binding : controllerBindings())
        bindings.insert(binding.key, binding.defaultValue);
    bindings.insert(QStringLiteral("pad_a"), QStringLiteral("b"));
    bindings.insert(QStringLiteral("pad_b"), QStringLiteral("a"));
    bindings.insert(QStringLiteral("pad_dpad_up"), QStringLiteral("start"));
    // A value from the file that is no SDL name lights nothing.
    bindings.insert(QStringLiteral("pad_x"), QStringLiteral("X"));
    drawing.setBindings(bindings);
    PadState pad = connectedPad();
    pad.heldButtons = QSet<QString>(held.begin(), held.end());
    drawing.setPadState(pad);

    // Goes through all controller bindings, so a control lit by mistake fails as surely as one
    // left dark, and the message names its key.
    for (const Binding& binding : controllerBindings())
        QVERIFY2(drawing.isLit(binding.key) == lit.contains(binding.key), qPrintable(binding.key));
}

void PadDrawingTest::defaultBindingsUntilSet() {
    PadDrawing drawing;
    PadState pad = connectedPad();
    pad.heldButtons = {QStringLiteral("rightshoulder")};
    pad.leftTrigger = 1;
    drawing.setPadState(pad);
    QVERIFY(drawing.isLit(QStringLiteral("pad_z")));
    QVERIFY(drawing.isLit(QStringLiteral("pad_l")));
    QVERIFY(!drawing.isLit(QStringLiteral("pad_r")));
}

void PadDrawingTest::nothingLitWithoutAPad() {
    PadDrawing drawing;
    // Input is filled in but the id stays at its default, so the drawing has to treat the pad as
    // absent. The same full left trigger does light pad_l in defaultBindingsUntilSet.
    PadState pad;
    pad.heldButtons = {QStringLiteral("a")};
    pad.leftTrigger = 1;
    drawing.setPadState(pad);
    QVERIFY(!drawing.isLit(QStringLiteral("pad_a")));
    QVERIFY(!drawing.isLit(QStringLiteral("pad_l")));
}

void PadDrawingTest::keepsItsProportionsWhenWider() {
    PadDrawing drawing;
    drawing.resize(drawing.sizeHint());
    const PadDrawing::StickView natural = drawing.stickView(Side::Left);
    // Twice the width at the same height: the height limits the scale, so the radius stays and the
    // drawing is centred in the spare width.
    drawing.resize(drawing.sizeHint().width() * 2, drawing.sizeHint().height());
    const PadDrawing::StickView wide = drawing.stickView(Side::Left);
    QVERIFY(isNear(wide.radius, natural.radius));
    // Half of the added width goes to the left: with a hint 300 wide, the widget becomes 600 and
    // the centre moves by 150. Dividing by 2.0 keeps the half pixel of an odd width.
    QVERIFY(isNear(wide.centre.x(), natural.centre.x() + drawing.sizeHint().width() / 2.0));
    drawing.resize(drawing.minimumSizeHint());
    QVERIFY(drawing.stickView(Side::Left).radius < natural.radius);
}

QTEST_MAIN(PadDrawingTest)
#include "tst_paddrawing.moc"
