#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// A thick frame around the focused control while the player uses a pad, large enough to see
// from a couch: the styles' own focus marks are a dotted line or a faint glow. The frame is
// drawn above the control's window, which is the main window or a dialog over it.
class PadFocusMarker : public QObject {
    Q_OBJECT

public:
    explicit PadFocusMarker(QObject* parent = nullptr);
    ~PadFocusMarker() override;
    PadFocusMarker(const PadFocusMarker&) = delete;
    PadFocusMarker& operator=(const PadFocusMarker&) = delete;

    // Frames `control`, or hides the frame for null.
    void mark(QWidget* control);

private:
    QPointer<QWidget> frame;
};
