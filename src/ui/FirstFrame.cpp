#include "ui/FirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the window for its first paint, then goes.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, QObject* context, std::function<void()> work)
        : QObject(context), window(window), work(std::move(work)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window && event->type() == QEvent::Paint) {
            window.removeEventFilter(this);
            // Queued behind the frame, which goes to the window system on this turn of the loop.
            QTimer::singleShot(0, parent(), std::move(work));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window;
    std::function<void()> work;
};

} // namespace

void afterFirstFrame(QWidget& window, QObject* context, std::function<void()> work) {
    new FirstPaintWatch(window, context, std::move(work));
}
