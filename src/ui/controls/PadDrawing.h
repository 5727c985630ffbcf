#pragma once

#include "input/PadState.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QWidget>

// The current controller as the game will see it: both sticks with their dead zone, both
// triggers with the point where they count as pressed, and the twelve GameCube buttons lit
// while the controller button bound to them is held. Drawn in the palette's colours, so it
// follows light and dark themes, and scaled to fit its size.
class PadDrawing : public QWidget {
    Q_OBJECT

public:
    enum class Side { Left, Right };

    // Where a stick is drawn and what it shows, in widget coordinates.
    struct StickView {
        QPointF centre;
        qreal radius = 0;
        qreal deadZoneRadius = 0;
        QPointF dot; // the stick's position
        bool insideDeadZone = true;
        bool isControlStick = false;
    };
    // Where a trigger's bar is drawn and what it shows, in widget coordinates. The left bar
    // fills from its left end, the right bar from its right end.
    struct TriggerView {
        QRectF bar;
        qreal thresholdX = 0;
        qreal fillWidth = 0;
        bool pressed = false;
    };

    explicit PadDrawing(QWidget* parent = nullptr);

    void setPadState(const PadState& pad);
    void setDeadZone(double fraction);
    void setTriggerThreshold(double fraction);
    // Binding key (pad_a, pad_start, …) to the SDL name bound to it; the defaults until set.
    void setBindings(const QHash<QString, QString>& sdlNameByBindingKey);
    // Swapped, the pad's right stick is the control stick.
    void setSticksSwapped(bool swapped);

    StickView stickView(Side side) const;
    TriggerView triggerView(Side side) const;
    bool isLit(const QString& bindingKey) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTransform designToWidget() const;
    StickView stickGeometry(Side side, const QTransform& transform) const;
    TriggerView triggerGeometry(Side side, const QTransform& transform) const;
    QPalette::ColorGroup colourGroup() const;
    void paintStick(QPainter& painter, Side side) const;
    void paintTrigger(QPainter& painter, Side side) const;
    void paintButtons(QPainter& painter) const;

    PadState pad;
    QHash<QString, QString> bindings;
    double deadZone;
    double triggerThreshold;
    bool sticksSwapped = false;
};
