#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// Where the pad drawing puts each part: a GameCube controller seen from above, laid out on a
// 360 × 170 canvas that the widget scales to its size.
namespace PadLayout {

inline constexpr qreal width = 360;
inline constexpr qreal height = 170;

struct StickPlace {
    QPointF centre;
    qreal radius;
};
// The control stick is the larger one, upper left; the C-stick sits lower right.
inline constexpr StickPlace leftStick{{62, 80}, 38};
inline constexpr StickPlace rightStick{{226, 124}, 28};

inline constexpr QRectF leftTriggerBar(40, 8, 100, 12);
inline constexpr QRectF rightTriggerBar(220, 8, 100, 12);

enum class Shape { Round, Pill, Box, Arrow };

struct ButtonPlace {
    const char* bindingKey;
    const char* label; // drawn as it stands; Start stays English, as on the page
    Shape shape;
    QRectF rect;
    qreal arrowAngle = 0; // degrees clockwise from pointing up
};

// The twelve GameCube buttons; the d-pad's four are the arms of its cross.
const QList<ButtonPlace>& buttons();
// The d-pad's four arms and its middle as one outline, as the cross is one piece of plastic.
const QPainterPath& dpadCross();

} // namespace PadLayout
