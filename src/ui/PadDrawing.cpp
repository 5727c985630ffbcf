/*
 * Paints a controller from the last PadState handed in, and gives out the same geometry in widget
 * coordinates through stickView and triggerView. The setters store a value and ask for a repaint;
 * paintEvent then draws triggers, sticks and buttons in design units under the transform from
 * designToWidget. The view methods repeat that arithmetic with the transform applied, so a change
 * to how a stick or trigger is placed has to be made in both. Dead zone and trigger threshold are
 * fractions of full travel.
 */
#include "ui/PadDrawing.h"

#include "settings/Schema.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Everything is laid out on a 360 × 170 canvas, a GameCube controller seen from above, and
// scaled to the widget keeping its proportions.
constexpr qreal designWidth = 360;
constexpr qreal designHeight = 170;
constexpr qreal smallestScale = 0.75;
constexpr double defaultDeadZone = 0.24;
constexpr double defaultTriggerThreshold = 0.95;

struct StickPlace {
    QPointF centre;
    qreal radius;
};
// The control stick is the larger one, upper left; the C-stick sits lower right.
constexpr StickPlace leftStickPlace{{62, 80}, 38};
constexpr StickPlace rightStickPlace{{226, 124}, 28};
constexpr qreal stickDotRadius = 6;
constexpr qreal stickCaptionGap = 3;
// Below the lower stick the caption ends at 124 + 28 + 3 + 13 = 168, just inside the 170 high
// canvas, so there is hardly room for a larger gap or height.
constexpr qreal stickCaptionHeight = 13;

constexpr QRectF leftTriggerBar(40, 8, 100, 12);
// Mirrors the left bar: that one starts 40 from the left edge, this one ends at 320, 40 from the
// right edge.
constexpr QRectF rightTriggerBar(220, 8, 100, 12);
constexpr qreal thresholdLineOverhang = 3;

constexpr int captionPixelSize = 11;
constexpr int labelPixelSize = 12;
constexpr qreal outlineWidth = 1.2;
constexpr qreal thresholdLineWidth = 2;
constexpr qreal cornerRadius = 3;

enum class Shape { Round, Pill, Box, Arrow };

struct ButtonPlace {
    const char* bindingKey;
    const char* label; // drawn as it stands; Start stays English as on the page
    Shape shape;
    QRectF rect;
    qreal arrowAngle = 0; // degrees clockwise from pointing up
};

QRectF circleRect(QPointF centre, qreal radius) {
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

constexpr QPointF dpadCentre(124, 140);
constexpr qreal dpadArmWidth = 14;
constexpr qreal dpadArmLength = 15;

// Only the signs of dx and dy count, and dx decides when it is not 0. An arm starts at the edge of
// the middle square, not at the centre: the left one runs from x = 124 - 7 - 15 = 102 to 117, and
// from y = 133 to 147.
QRectF dpadArm(qreal dx, qreal dy) {
    const qreal half = dpadArmWidth / 2;
    if (dx != 0)
        return {dx < 0 ? dpadCentre.x() - half - dpadArmLength : dpadCentre.x() + half,
                dpadCentre.y() - half, dpadArmLength, dpadArmWidth};
    return {dpadCentre.x() - half,
            dy < 0 ? dpadCentre.y() - half - dpadArmLength : dpadCentre.y() + half, dpadArmWidth,
            dpadArmLength};
}

// The four arms and the middle as one outline, as the cross is one piece of plastic.
QPainterPath dpadCross() {
    const qreal reach = dpadArmWidth / 2 + dpadArmLength;
    QPainterPath across;
    across.addRect(
        QRectF(dpadCentre.x() - reach, dpadCentre.y() - dpadArmWidth / 2, 2 * reach, dpadArmWidth));
    QPainterPath upright;
    upright.addRect(
        QRectF(dpadCentre.x() - dpadArmWidth / 2, dpadCentre.y() - reach, dpadArmWidth, 2 * reach));
    // Uniting the bars drops the edges where they cross; two rectangles in one path would show the
    // middle square's lines when the outline is stroked.
    return across.united(upright);
}

const QList<ButtonPlace>& buttonPlaces() {
    // Built on the first call and shared afterwards. The binding keys must be spelled as in the
    // bindings map, since isLit looks them up there.
    static const QList<ButtonPlace> places{
        {"pad_a", "A", Shape::Round, circleRect({300, 86}, 16)},
        {"pad_b", "B", Shape::Round, circleRect({266, 106}, 10)},
        {"pad_x", "X", Shape::Round, circleRect({333, 72}, 10)},
        {"pad_y", "Y", Shape::Round, circleRect({292, 55}, 10)},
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

// A stick pushed into a corner reads past full travel on both axes; it is drawn on the rim.
QPointF clampedToCircle(QPointF position) {
    // For (1, 1) the length is about 1.41 and the result about (0.71, 0.71). A stick at rest has
    // length 0 and takes the other branch, so nothing is divided by zero.
    const qreal length = std::hypot(position.x(), position.y());
    return length > 1 ? position / length : position;
}

// Works on its own copy, so the widget's font stays as it is. The size is in design units: the
// painter's transform scales the text with the rest of the drawing.
QFont pixelFont(QFont font, int pixelSize, bool bold) {
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Draws with the pen and brush the caller has set. The origin moves to the middle of the arm
// before the rotation, so one triangle pointing up serves all four arms; an arm of 15 by 14 gives
// a size of 14 / 3, about 4.7. Without the restore the next button would be drawn moved and
// turned.
void paintArrowHead(QPainter& painter, const QRectF& arm, qreal angle) {
    painter.save();
    painter.translate(arm.center());
    painter.rotate(angle);
    const qreal size = std::min(arm.width(), arm.height()) / 3;
    painter.drawPolygon(QPolygonF{{0, -size}, {size, size * 0.6}, {-size, size * 0.6}});
    painter.restore();
}

} // namespace

PadDrawing::PadDrawing(QWidget* parent)
    : QWidget(parent), deadZone(defaultDeadZone), triggerThreshold(defaultTriggerThreshold) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(tr("Controller input"));
    // The schema's defaults hold until setBindings replaces the map.
    for (const Binding& binding : controllerBindings())
        bindings.insert(binding.key, binding.defaultValue);
}

void PadDrawing::setPadState(const PadState& state) {
    // An unchanged state costs no repaint, however often it is handed in.
    if (state == pad)
        return;
    pad = state;
    update();
}

void PadDrawing::setDeadZone(double fraction) {
    deadZone = fraction;
    update();
}

void PadDrawing::setTriggerThreshold(double fraction) {
    triggerThreshold = fraction;
    update();
}

void PadDrawing::setBindings(const QHash<QString, QString>& sdlNameByBindingKey) {
    // Replaces the whole map rather than merging: a key left out here does not keep its default,
    // and isLit then finds an empty name for it.
    bindings = sdlNameByBindingKey;
    update();
}

void PadDrawing::setSticksSwapped(bool swapped) {
    sticksSwapped = swapped;
    update();
}

QTransform PadDrawing::designToWidget() const {
    // The smaller ratio wins, so the whole canvas fits, and the space left over is split evenly. A
    // widget of 720 × 400 gets min(2, 2.35) = 2, no offset sideways and (400 - 340) / 2 = 30 at
    // the top. Points are scaled first and then moved, which is why the offsets are in widget
    // pixels.
    const qreal scale = std::min(width() / designWidth, height() / designHeight);
    return QTransform::fromTranslate((width() - designWidth * scale) / 2,
                                     (height() - designHeight * scale) / 2)
        .scale(scale, scale);
}

PadDrawing::StickView PadDrawing::stickView(Side side) const {
    const bool left = side == Side::Left;
    const StickPlace& place = left ? leftStickPlace : rightStickPlace;
    const QPointF position = clampedToCircle(left ? pad.leftStick : pad.rightStick);
    const QTransform transform = designToWidget();
    // The transform only moves and scales, by the same factor on both axes, so m11 is that factor
    // and can be used for lengths such as the radius.
    const qreal scale = transform.m11();

    StickView view;
    view.centre = transform.map(place.centre);
    view.radius = place.radius * scale;
    view.deadZoneRadius = view.radius * deadZone;
    view.dot = transform.map(place.centre + position * place.radius);
    // Measured after clamping, in fractions of full travel. With a dead zone of 0.24, (0.2, 0.1)
    // has length 0.22 and is inside, while (0.2, 0.2) has 0.28 and is outside; a length equal to
    // the dead zone counts as outside, as in paintStick.
    view.insideDeadZone = std::hypot(position.x(), position.y()) < deadZone;
    // Reads as an exclusive or: the left stick is the control stick while the sticks are not
    // swapped, the right one once they are.
    view.isControlStick = left != sticksSwapped;
    return view;
}

PadDrawing::TriggerView PadDrawing::triggerView(Side side) const {
    const bool left = side == Side::Left;
    const QRectF& bar = left ? leftTriggerBar : rightTriggerBar;
    const double travel = left ? pad.leftTrigger : pad.rightTrigger;
    const QTransform transform = designToWidget();
    const qreal scale = transform.m11();

    TriggerView view;
    view.bar = transform.mapRect(bar);
    // The right bar is measured from its right end, so both triggers fill towards the middle. At
    // 0.95 the lines stand at 40 + 95 = 135 and 320 - 95 = 225 in design units.
    const qreal thresholdOffset = bar.width() * triggerThreshold * scale;
    view.thresholdX = left ? view.bar.left() + thresholdOffset : view.bar.right() - thresholdOffset;
    view.fillWidth = view.bar.width() * std::clamp(travel, 0.0, 1.0);
    view.pressed = isTriggerPressed(travel, triggerThreshold);
    return view;
}

bool PadDrawing::isLit(const QString& bindingKey) const {
    return pad.isConnected() && isHeld(pad, bindings.value(bindingKey), triggerThreshold);
}

QSize PadDrawing::sizeHint() const {
    return QSize(int(designWidth), int(designHeight));
}

// The int casts drop fractions: 360 * 0.75 is 270, and 170 * 0.75 = 127.5 becomes 127.
QSize PadDrawing::minimumSizeHint() const {
    return QSize(int(designWidth * smallestScale), int(designHeight * smallestScale));
}

// Without a controller the drawing is greyed, as a disabled control would be.
QPalette::ColorGroup PadDrawing::colourGroup() const {
    return pad.isConnected() && isEnabled() ? palette().currentColorGroup() : QPalette::Disabled;
}

void PadDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set once for all the paint methods, which therefore work in design units throughout; pen
    // widths and font sizes scale along with the shapes.
    painter.setTransform(designToWidget());
    paintTrigger(painter, Side::Left);
    paintTrigger(painter, Side::Right);
    paintStick(painter, Side::Left);
    paintStick(painter, Side::Right);
    paintButtons(painter);
}

void PadDrawing::paintStick(QPainter& painter, Side side) const {
    const QPalette::ColorGroup group = colourGroup();
    const bool left = side == Side::Left;
    const StickPlace& place = left ? leftStickPlace : rightStickPlace;
    const QPointF position = clampedToCircle(left ? pad.leftStick : pad.rightStick);
    const bool controlStick = left != sticksSwapped;

    painter.setPen(QPen(palette().color(group, QPalette::Mid), outlineWidth));
    painter.setBrush(palette().color(group, QPalette::Base));
    painter.drawEllipse(place.centre, place.radius, place.radius);
    painter.setPen(QPen(palette().color(group, QPalette::Mid), outlineWidth, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(place.centre, place.radius * deadZone, place.radius * deadZone);

    // A stick resting inside the dead zone is one the game does not see: its dot stays grey.
    const bool seen = std::hypot(position.x(), position.y()) >= deadZone && pad.isConnected();
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        palette().color(group, seen ? QPalette::Highlight : QPalette::PlaceholderText));
    // The offset is a fraction of the radius, so at full travel the dot's centre lies on the rim
    // and half of the dot stands outside it.
    painter.drawEllipse(place.centre + position * place.radius, stickDotRadius, stickDotRadius);

    painter.setPen(palette().color(group, QPalette::PlaceholderText));
    painter.setFont(pixelFont(font(), captionPixelSize, false));
    // Four radii wide, twice the circle's diameter, to leave a translated caption room on both
    // sides.
    const QRectF caption(place.centre.x() - place.radius * 2,
                         place.centre.y() + place.radius + stickCaptionGap, place.radius * 4,
                         stickCaptionHeight);
    painter.drawText(
        caption, Qt::AlignCenter,
        groupTitle(controlStick ? QStringLiteral("Control stick") : QStringLiteral("C-stick")));
}

void PadDrawing::paintTrigger(QPainter& painter, Side side) const {
    const QPalette::ColorGroup group = colourGroup();
    const bool left = side == Side::Left;
    const QRectF& bar = left ? leftTriggerBar : rightTriggerBar;
    // Clamped because the fill is drawn without clipping: a travel above 1 would run past the end
    // of the bar.
    const double travel = std::clamp(left ? pad.leftTrigger : pad.rightTrigger, 0.0, 1.0);
    const bool pressed = pad.isConnected() && isTriggerPressed(travel, triggerThreshold);

    painter.setPen(QPen(palette().color(group, QPalette::Mid), outlineWidth));
    painter.setBrush(palette().color(group, QPalette::Base));
    painter.drawRoundedRect(bar, cornerRadius, cornerRadius);
    const qreal fill = bar.width() * travel;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(group, pressed ? QPalette::Highlight : QPalette::Mid));
    painter.drawRect(left ? QRectF(bar.left(), bar.top(), fill, bar.height())
                          : QRectF(bar.right() - fill, bar.top(), fill, bar.height()));

    const qreal thresholdOffset = bar.width() * triggerThreshold;
    const qreal x = left ? bar.left() + thresholdOffset : bar.right() - thresholdOffset;
    painter.setPen(QPen(palette().color(group, QPalette::WindowText), thresholdLineWidth));
    painter.drawLine(QPointF(x, bar.top() - thresholdLineOverhang),
                     QPointF(x, bar.bottom() + thresholdLineOverhang));
}

void PadDrawing::paintButtons(QPainter& painter) const {
    const QPalette::ColorGroup group = colourGroup();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(group, QPalette::Button));
    // Fills the middle square, which none of the four arms covers. The arms are painted over the
    // rest in the loop, each in its own colour.
    painter.drawPath(dpadCross());
    for (const ButtonPlace& place : buttonPlaces()) {
        const bool lit = isLit(QLatin1String(place.bindingKey));
        if (place.shape == Shape::Arrow) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette().color(group, lit ? QPalette::Highlight : QPalette::Button));
            painter.drawRect(place.rect);
            painter.setBrush(
                palette().color(group, lit ? QPalette::HighlightedText : QPalette::ButtonText));
            paintArrowHead(painter, place.rect, place.arrowAngle);
            // The arms have no outline or label of their own, so the rest of the loop is for the
            // other shapes only.
            continue;
        }
        painter.setPen(QPen(palette().color(group, QPalette::Mid), outlineWidth));
        painter.setBrush(palette().color(group, lit ? QPalette::Highlight : QPalette::Button));
        switch (place.shape) {
        case Shape::Round:
            painter.drawEllipse(place.rect);
            break;
        case Shape::Pill:
            // Half the height as corner radius makes the ends semicircles: 7.5 for the Z button,
            // which is 15 high.
            painter.drawRoundedRect(place.rect, place.rect.height() / 2, place.rect.height() / 2);
            break;
        case Shape::Box:
            painter.drawRoundedRect(place.rect, cornerRadius, cornerRadius);
            break;
        case Shape::Arrow:
            break;
        }
        painter.setPen(
            palette().color(group, lit ? QPalette::HighlightedText : QPalette::ButtonText));
        // Only the round buttons have bold labels.
        painter.setFont(pixelFont(font(), labelPixelSize, place.shape == Shape::Round));
        painter.drawText(place.rect, Qt::AlignCenter, QLatin1String(place.label));
    }
    // The cross's outline comes last, since the arms filled in the loop would otherwise cover the
    // inner half of the line.
    painter.setPen(QPen(palette().color(group, QPalette::Mid), outlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(dpadCross());
}
