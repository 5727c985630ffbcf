#include "ui/PadFocusMarker.h"

#include <QPainter>
#include <QWidget>

namespace {

constexpr int frameWidth = 4;
// The frame stands this far outside the control, so it never hides the control's own edge.
constexpr int frameOffset = 3;

class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("padFocusFrame"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), frameWidth));
        const qreal inset = frameWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 6, 6);
    }
};

} // namespace

PadFocusMarker::PadFocusMarker(QObject* parent) : QObject(parent) {}

// A frame in a dialog goes with the dialog; one still standing belongs to this marker.
PadFocusMarker::~PadFocusMarker() {
    delete frame;
}

void PadFocusMarker::mark(QWidget* control) {
    if (!control || !control->isVisible()) {
        if (frame)
            frame->hide();
        return;
    }
    QWidget* window = control->window();
    if (!frame || frame->parentWidget() != window) {
        delete frame;
        frame = new FocusFrame(window);
    }
    const int margin = frameOffset + frameWidth;
    // The part of the control a scroll area shows, so the frame never spills over the page's
    // edge onto the tabs or the buttons.
    const QRect shown = control->visibleRegion().boundingRect();
    const QRect area = shown.isEmpty() ? control->rect() : shown;
    frame->setGeometry(QRect(control->mapTo(window, area.topLeft()), area.size())
                           .adjusted(-margin, -margin, margin, margin));
    frame->raise();
    frame->show();
}
