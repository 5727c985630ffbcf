#include "ui/form/InfoButton.h"

#include "ui/form/HelpPanel.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

InfoButton::InfoButton(const QString& briefHtml, const QString& fullHtml, QWidget* parent)
    : QAbstractButton(parent), briefHtml(briefHtml), fullHtml(fullHtml) {
    setCursor(Qt::PointingHandCursor);
    // A Tab stop like any control, so that the help is there for players without a mouse.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setToolTip(briefHtml);
    setAccessibleName(tr("What this setting does"));
    // A press on the button closes an open panel first, so this always opens it afresh.
    connect(this, &QAbstractButton::clicked, this,
            [this] { showHelpPanel(this, this->briefHtml, this->fullHtml); });
}

void InfoButton::setSubject(const QString& label) {
    setAccessibleName(tr("Help: %1").arg(label));
}

// Space clicks any button; Enter does too here, as it does on a push button.
void InfoButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

QSize InfoButton::sizeHint() const {
    const int side = std::max(fontMetrics().height() - 2, 14);
    return {side, side};
}

void InfoButton::enterEvent(QEnterEvent* event) {
    hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void InfoButton::leaveEvent(QEvent* event) {
    hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// Drawn rather than taken from a font, so the glyph looks the same at every size and in
// every style.
void InfoButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QColor colour = palette().color(QPalette::WindowText);
    colour.setAlphaF(0.62f);
    if (hovered || isDown() || hasFocus())
        colour = palette().color(QPalette::Highlight);

    const qreal d = std::min(width(), height()) - 1;
    const QRectF circle((width() - d) / 2, (height() - d) / 2, d, d);
    const qreal r = d / 2;
    const qreal cx = circle.center().x();

    painter.setPen(QPen(colour, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);

    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal dotRadius = std::max(0.11 * r, 0.8);
    painter.drawEllipse(QPointF(cx, circle.top() + 0.42 * r), dotRadius, dotRadius);

    const qreal w = std::max(0.2 * r, 1.2);
    painter.drawRoundedRect(QRectF(cx - w / 2, circle.top() + 0.68 * r, w, 0.74 * r), w / 2, w / 2);

    // Focus shows as a filled disc behind the glyph as well as its colour, so it does not rest
    // on colour alone.
    if (hasFocus()) {
        QColor ring = palette().color(QPalette::Highlight);
        ring.setAlphaF(0.25f);
        painter.setBrush(ring);
        painter.drawEllipse(circle);
    }
}
