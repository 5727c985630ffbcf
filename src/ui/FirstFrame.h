#pragma once

#include <functional>

class QObject;
class QWidget;

// Runs `work` once, on the turn of the event loop after `window` first paints, when its first
// frame is on its way to the screen: for what the window does not need to appear. Never runs
// once `context` is gone.
void afterFirstFrame(QWidget& window, QObject* context, std::function<void()> work);
