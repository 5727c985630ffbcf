/*
 * Supplies the fixed positions and shapes of the buttons and the d-pad in canvas units. The arms
 * and the joined cross are derived from the same three constants, so they stay aligned when one
 * changes. Both tables are built on first use and returned by reference from then on.
 */
#include "ui/controls/PadDrawingLayout.h"

namespace PadLayout {

namespace {

constexpr QPointF dpadCentre(142, 140);
constexpr qreal dpadArmWidth = 14;
// Measured from the edge of the middle square, not from the centre.
constexpr qreal dpadArmLength = 15;

QRectF circle(QPointF centre, qreal radius) {
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// Only the signs count, and dx wins over dy. The left arm, (-1, 0), starts at 142 - 7 - 15 = 120
// across and 133 down, 15 wide and 14 high.
QRectF dpadArm(qreal dx, qreal dy) {
    const qreal half = dpadArmWidth / 2;
    if (dx != 0)
        return {dx < 0 ? dpadCentre.x() - half - dpadArmLength : dpadCentre.x() + half,
                dpadCentre.y() - half, dpadArmLength, dpadArmWidth};
    return {dpadCentre.x() - half,
            dy < 0 ? dpadCentre.y() - half - dpadArmLength : dpadCentre.y() + half, dpadArmWidth,
            dpadArmLength};
}

} // namespace

const QList<ButtonPlace>& buttons() {
    // The keys must match those of controllerBindings(), or a button finds no binding to light it.
    static const QList<ButtonPlace> places{
        {"pad_a", "A", Shape::Round, circle({300, 86}, 16)},
        {"pad_b", "B", Shape::Round, circle({266, 106}, 10)},
        {"pad_x", "X", Shape::Round, circle({333, 72}, 10)},
        {"pad_y", "Y", Shape::Round, circle({292, 55}, 10)},
        {"pad_z", "Z", Shape::Pill, {280, 26, 40, 15}},
        {"pad_start", "Start", Shape::Pill, {158, 76, 44, 16}},
        {"pad_l", "L", Shape::Box, {8, 4, 26, 20}},
        {"pad_r", "R", Shape::Box, {326, 4, 26, 20}},
        {"pad_dpad_up", "", Shape::Arrow, dpadArm(0, -1), 0},
        {"pad_dpad_down", "", Shape::Arrow, dpadArm(0, 1), 180},
        {"pad_dpad_left", "", Shape::Arrow, dpadArm(-1, 0), 270},
        {"pad_dpad_right", "", Shape::Arrow, dpadArm(1, 0), 90},
    };
    return places;
}

// Made once: uniting the two bars is the dearest step of a paint, and paints follow the sticks.
const QPainterPath& dpadCross() {
    static const QPainterPath cross = [] {
        const qreal reach = dpadArmWidth / 2 + dpadArmLength;
        QPainterPath across;
        across.addRect(QRectF(dpadCentre.x() - reach, dpadCentre.y() - dpadArmWidth / 2, 2 * reach,
                              dpadArmWidth));
        QPainterPath upright;
        upright.addRect(QRectF(dpadCentre.x() - dpadArmWidth / 2, dpadCentre.y() - reach,
                               dpadArmWidth, 2 * reach));
        // Uniting drops the inner edges; two overlapping rectangles in one path would leave the
        // middle unfilled under the default fill rule.
        return across.united(upright);
    }();
    return cross;
}

} // namespace PadLayout
