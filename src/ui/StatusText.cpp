#include "ui/StatusText.h"

#include <QEvent>
#include <algorithm>

namespace {

// The text is cut to the window's width less this (and the hints), but never below the floor.
constexpr int roomAllowance = 32;
constexpr int roomFloor = 120;

} // namespace

StatusText::StatusText(QWidget& window) : window(window) {
    setObjectName(QStringLiteral("status"));
    // Ignored horizontally: a long path must not widen the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(0);
    window.installEventFilter(this);
}

void StatusText::setFullText(const QString& text) {
    fullText = text;
    setToolTip(text);
    fitToRoom();
}

void StatusText::shareLineWith(QWidget* widget) {
    hints = widget;
    fitToRoom();
}

void StatusText::fitToRoom() {
    const int hintsWidth = hints && hints->isVisibleTo(&window) ? hints->sizeHint().width() : 0;
    const int room = std::max(window.width() - roomAllowance - hintsWidth, roomFloor);
    setText(fontMetrics().elidedText(fullText, Qt::ElideMiddle, room));
}

bool StatusText::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window && event->type() == QEvent::Resize)
        fitToRoom();
    return QLabel::eventFilter(watched, event);
}
