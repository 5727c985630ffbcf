#pragma once

#include "input/PadButtonLabels.h"

#include <QString>

class QWidget;

// What the pad's buttons do where the focus is, in the labels printed on the player's pad, as
// rich text for the hint bar: "A Toggle", "B Back", …. `focus` may be null.
QString padHintText(QWidget* focus, PadFamily family);
