#pragma once

#include "input/PadState.h"

class PadMonitor;

// Activates the monitor and waits for its first poll, which starts SDL.
[[nodiscard]] bool startPolling(PadMonitor& monitor);
// Waits until the monitor has polled `count` more times.
[[nodiscard]] bool waitForPolls(PadMonitor& monitor, int count);
// The monitor's state of one controller; a disconnected state when it has none by that id.
PadState findPad(const PadMonitor& monitor, int padId);
// Axis values pass through SDL's 16-bit integers, so they come back only nearly as set.
bool isNear(double value, double expected);
