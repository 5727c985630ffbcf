#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QMainWindow;
class QWidget;

// Keeps a window and its frame on the free area of its screen: sized to its content at first,
// then fitted again, and moved inside that area, once the window system's frame is known.
class WindowFitting : public QObject {
    Q_OBJECT

public:
    // `content` is the widget whose layout decides how tall the window wants to be.
    WindowFitting(QMainWindow& window, QWidget& content);

    // As wide as the content asks, so that nothing scrolls sideways, and as tall, but within
    // the screen; adjustSize() would stop at two thirds of a small screen.
    void fitToContent();
    // The window took a size from an earlier session, perhaps on a screen with more room: it
    // is kept where it fits, and fitted again once the window shows, whatever frame it was
    // fitted against before.
    void keepRestoredSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitHeightToContent();
    QRect availableArea() const;
    // The window system's frame around the window: known once shown, estimated before.
    QMargins frameAllowance() const;
    // The frame as the window system reports it; none until it does.
    QMargins knownFrame() const;
    void refitToFrame();

    QMainWindow& window;
    QWidget& content;
    bool sizeFromSettings = false;
    // The height restored from the earlier session, until it has been fitted against the real
    // frame; 0 after.
    int restoredHeight = 0;
    // Times the frame has been looked for since the window was last shown.
    int frameLooks = 0;
    QMargins fittedFrame;
    bool fitting = false;
};
