/*
 * Draws the controller's live state from values pushed in through the setters, which store them
 * and ask for a repaint. Sizes and positions are laid out on the fixed canvas of PadLayout.
 * stickGeometry() and triggerGeometry() work out what is shown for a given transform: painting
 * passes the identity, as the painter itself scales, while stickView() and triggerView() pass
 * designToWidget() to answer in widget coordinates. Both therefore share the same rules for the
 * dead zone and the threshold.
 */
#include "ui/controls/PadDrawing.h"

#include "settings/Schema.h"
#include "ui/controls/PadDrawingLayout.h"
#include "ui/form/QuietText.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr qreal smallestScale = 0.75;

// These sizes, fonts included, are in canvas units and grow and shrink with the drawing.
constexpr qreal stickDotRadius = 6;
constexpr qreal stickCaptionGap = 3;
constexpr qreal stickCaptionHeight = 13;
constexpr qreal thresholdLineOverhang = 3;
constexpr int captionPixelSize = 11;
constexpr int labelPixelSize = 12;
constexpr qreal outlineWidth = 1.2;
constexpr qreal thresholdLineWidth = 2;
constexpr qreal cornerRadius = 3;

// A stick pushed into a corner reads past full travel on both axes; it is drawn on the rim.
QPointF clampedToCircle(QPointF position) {
    const qreal length = std::hypot(position.x(), position.y());
    // Pushed fully into a corner, (1, 1) has length 1.41 and becomes about (0.71, 0.71). Positions
    // inside the circle stay as they are, the centre included, so nothing is divided by zero.
    return length > 1 ? position / length : position;
}

QFont pixelFont(QFont font, int pixelSize, bool bold) {
    // Pixels rather than points, because the painter's transform then scales the text along with
    // the shapes.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void paintArrowHead(QPainter& painter, const QRectF& arm, qreal angle) {
    painter.save();
    // Moving the origin to the arm's middle and turning the painter lets one triangle, pointing up
    // as y grows downward, serve all four directions. The caller sets the pen and brush first;
    // save and restore keep the turn from reaching later drawing.
    painter.translate(arm.center());
    painter.rotate(angle);
    const qreal size = std::min(arm.width(), arm.height()) / 3;
    painter.drawPolygon(QPolygonF{{0, -size}, {size, size * 0.6}, {-size, size * 0.6}});
    painter.restore();
}

// The schema's default for one of the Controller page's stick and trigger settings, a fraction,
// which the drawing starts from until the page hands it the file's value.
double padSettingDefault(const char* key) {
    return findSetting(QLatin1String(key)).defaultValue.toDouble();
}

} // namespace

PadDrawing::PadDrawing(QWidget* parent)
    : QWidget(parent), deadZone(padSettingDefault("pad_deadzone")),
      triggerThreshold(padSettingDefault("pad_trigger_threshold")) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(tr("Controller input"));
    // Until setBindings() replaces the whole table, buttons light by the default bindings.
    for (const Binding& binding : controllerBindings())
        bindings.insert(binding.key, binding.defaultValue);
}

void PadDrawing::setPadState(const PadState& state) {
    // An unchanged state costs no repaint.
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
    bindings = sdlNameByBindingKey;
    update();
}

void PadDrawing::setSticksSwapped(bool swapped) {
    sticksSwapped = swapped;
    update();
}

PadDrawing::StickView PadDrawing::stickView(Side side) const {
    return stickGeometry(side, designToWidget());
}

PadDrawing::TriggerView PadDrawing::triggerView(Side side) const {
    return triggerGeometry(side, designToWidget());
}

bool PadDrawing::isLit(const QString& bindingKey) const {
    // A key absent from the table is looked up as an empty name. The threshold is the one the
    // trigger bars use.
    return pad.isConnected() && isHeld(pad, bindings.value(bindingKey), triggerThreshold);
}

QSize PadDrawing::sizeHint() const {
    return QSize(int(PadLayout::width), int(PadLayout::height));
}

QSize PadDrawing::minimumSizeHint() const {
    // Comes to 270 × 127, the half pixel of height being dropped.
    return QSize(int(PadLayout::width * smallestScale), int(PadLayout::height * smallestScale));
}

// The canvas scaled to fit, keeping its proportions, and centred.
QTransform PadDrawing::designToWidget() const {
    // The tighter direction decides: a 720 × 170 widget gives min(2, 1) = 1, leaving 180 pixels
    // free on each side. Points are scaled first and then moved, so canvas point (62, 80) lands on
    // (242, 80).
    const qreal scale = std::min(width() / PadLayout::width, height() / PadLayout::height);
    return QTransform::fromTranslate((width() - PadLayout::width * scale) / 2,
                                     (height() - PadLayout::height * scale) / 2)
        .scale(scale, scale);
}

PadDrawing::StickView PadDrawing::stickGeometry(Side side, const QTransform& transform) const {
    const bool left = side == Side::Left;
    const PadLayout::StickPlace& place = left ? PadLayout::leftStick : PadLayout::rightStick;
    const QPointF position = clampedToCircle(left ? pad.leftStick : pad.rightStick);
    // Both axes share one scale and nothing is rotated, so m11 alone converts lengths; it is 1 for
    // the identity.
    const qreal scale = transform.m11();

    StickView view;
    view.centre = transform.map(place.centre);
    view.radius = place.radius * scale;
    view.deadZoneRadius = view.radius * deadZone;
    // Worked out on the canvas and then mapped. With the left stick at (0.5, 0), the dot is at 62
    // + 0.5 × 38 = 81 across and 80 down; a positive y moves it downward.
    view.dot = transform.map(place.centre + position * place.radius);
    // A stick exactly on the edge of the dead zone counts as outside it.
    view.insideDeadZone = std::hypot(position.x(), position.y()) < deadZone;
    // True for the left stick when not swapped and for the right stick when swapped.
    view.isControlStick = left != sticksSwapped;
    return view;
}

PadDrawing::TriggerView PadDrawing::triggerGeometry(Side side, const QTransform& transform) const {
    const bool left = side == Side::Left;
    // Clamped so that the fill cannot run past the bar.
    const double travel = std::clamp(left ? pad.leftTrigger : pad.rightTrigger, 0.0, 1.0);

    TriggerView view;
    view.bar = transform.mapRect(left ? PadLayout::leftTriggerBar : PadLayout::rightTriggerBar);
    const qreal thresholdOffset = view.bar.width() * triggerThreshold;
    // Measured from the end where the fill starts. At a threshold of 0.3 the left bar, 40 to 140,
    // has its line at 70 and the right bar, 220 to 320, at 290.
    view.thresholdX = left ? view.bar.left() + thresholdOffset : view.bar.right() - thresholdOffset;
    view.fillWidth = view.bar.width() * travel;
    view.pressed = isTriggerPressed(travel, triggerThreshold);
    return view;
}

// Without a controller the drawing is greyed, as a disabled control would be.
QPalette::ColorGroup PadDrawing::colourGroup() const {
    return pad.isConnected() && isEnabled() ? palette().currentColorGroup() : QPalette::Disabled;
}

// Painted on the canvas; the painter's transform scales it to the widget.
void PadDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The helpers below rely on this transform and draw in canvas units.
    painter.setTransform(designToWidget());
    paintTrigger(painter, Side::Left);
    paintTrigger(painter, Side::Right);
    paintStick(painter, Side::Left);
    paintStick(painter, Side::Right);
    paintButtons(painter);
}

void PadDrawing::paintStick(QPainter& painter, Side side) const {
    const QPalette::ColorGroup group = colourGroup();
    // The identity, because the painter already scales; designToWidget() here would scale twice.
    const StickView stick = stickGeometry(side, QTransform());

    painter.setPen(QPen(palette().color(group, QPalette::Mid), outlineWidth));
    painter.setBrush(palette().color(group, QPalette::Base));
    painter.drawEllipse(stick.centre, stick.radius, stick.radius);
    painter.setPen(QPen(palette().color(group, QPalette::Mid), outlineWidth, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(stick.centre, stick.deadZoneRadius, stick.deadZoneRadius);

    // A stick resting inside the dead zone is one the game does not see: its dot stays grey.
    const bool seen = pad.isConnected() && !stick.insideDeadZone;
    painter.setPen(Qt::NoPen);
    painter.setBrush(seen ? palette().color(group, QPalette::Highlight)
                          : quietTextColour(palette(), group));
    painter.drawEllipse(stick.dot, stickDotRadius, stickDotRadius);

    painter.setPen(quietTextColour(palette(), group));
    painter.setFont(pixelFont(font(), captionPixelSize, false));
    // Four radii wide, centred under the stick. For the right stick the box spans 170 to 282
    // across and 155 to 168 down, just inside the canvas height of 170, so a larger gap or height
    // could run off it.
    const QRectF caption(stick.centre.x() - 2 * stick.radius,
                         stick.centre.y() + stick.radius + stickCaptionGap, 4 * stick.radius,
                         stickCaptionHeight);
    painter.drawText(caption, Qt::AlignCenter,
                     groupTitle(stick.isControlStick ? QStringLiteral("Control stick")
                                                     : QStringLiteral("C-stick")));
}

void PadDrawing::paintTrigger(QPainter& painter, Side side) const {
    const QPalette::ColorGroup group = colourGroup();
    const TriggerView trigger = triggerGeometry(side, QTransform());
    const QRectF& bar = trigger.bar;
    const bool pressed = pad.isConnected() && trigger.pressed;

    painter.setPen(QPen(palette().color(group, QPalette::Mid), outlineWidth));
    painter.setBrush(palette().color(group, QPalette::Base));
    painter.drawRoundedRect(bar, cornerRadius, cornerRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(group, pressed ? QPalette::Highlight : QPalette::Mid));
    // The right bar fills leftward: a quarter of its travel is 25 wide and starts at 295.
    const qreal fillLeft = side == Side::Left ? bar.left() : bar.right() - trigger.fillWidth;
    painter.drawRect(QRectF(fillLeft, bar.top(), trigger.fillWidth, bar.height()));

    // Drawn after the fill, so the line stays visible when the trigger is pulled past it.
    painter.setPen(QPen(palette().color(group, QPalette::WindowText), thresholdLineWidth));
    painter.drawLine(QPointF(trigger.thresholdX, bar.top() - thresholdLineOverhang),
                     QPointF(trigger.thresholdX, bar.bottom() + thresholdLineOverhang));
}

void PadDrawing::paintButtons(QPainter& painter) const {
    const QPalette::ColorGroup group = colourGroup();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(group, QPalette::Button));
    // The whole cross is filled first, since the arms drawn in the loop leave its middle
    // uncovered.
    painter.drawPath(PadLayout::dpadCross());
    for (const PadLayout::ButtonPlace& place : PadLayout::buttons()) {
        const bool lit = isLit(QLatin1String(place.bindingKey));
        const QColor face = palette().color(group, lit ? QPalette::Highlight : QPalette::Button);
        const QColor ink =
            palette().color(group, lit ? QPalette::HighlightedText : QPalette::ButtonText);
        if (place.shape == PadLayout::Shape::Arrow) {
            // No outline, or edges would show where the arms meet the middle.
            painter.setPen(Qt::NoPen);
            painter.setBrush(face);
            painter.drawRect(place.rect);
            painter.setBrush(ink);
            paintArrowHead(painter, place.rect, place.arrowAngle);
            continue;
        }
        painter.setPen(QPen(palette().color(group, QPalette::Mid), outlineWidth));
        painter.setBrush(face);
        if (place.shape == PadLayout::Shape::Round)
            painter.drawEllipse(place.rect);
        else if (place.shape == PadLayout::Shape::Pill)
            painter.drawRoundedRect(place.rect, place.rect.height() / 2, place.rect.height() / 2);
        else
            painter.drawRoundedRect(place.rect, cornerRadius, cornerRadius);
        // The pen drew the outline until here; from now on it colours the label.
        painter.setPen(ink);
        painter.setFont(pixelFont(font(), labelPixelSize, place.shape == PadLayout::Shape::Round));
        painter.drawText(place.rect, Qt::AlignCenter, QLatin1String(place.label));
    }
    // The cross's outline last, over the lit arms.
    painter.setPen(QPen(palette().color(group, QPalette::Mid), outlineWidth));
    // Without this the brush left by the last button would fill the cross and hide the arms.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(PadLayout::dpadCross());
}
