#pragma once

#include "input/PadState.h"

class PadService;

// Asks the service to poll, on the service's own behalf, and waits for a poll, the first of
// which starts SDL.
[[nodiscard]] bool startPolling(PadService& service);
// Waits until the service has polled `count` more times.
[[nodiscard]] bool waitForPolls(PadService& service, int count);
// The service's state of one controller; a disconnected state when it has none by that id.
PadState findPad(const PadService& service, int padId);
// Axis values pass through SDL's 16-bit integers, so they come back only nearly as set.
bool isNear(double value, double expected);
