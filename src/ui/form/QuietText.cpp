/*
 * Mixes a palette's text and window colours channel by channel, rounding down: black text on a 255
 * white window gives 127.
 */
#include "ui/form/QuietText.h"

QColor quietTextColour(const QPalette& palette, QPalette::ColorGroup group) {
    const QColor text = palette.color(group, QPalette::WindowText);
    const QColor window = palette.color(group, QPalette::Window);
    const auto halfway = [](int from, int to) { return (from + to) / 2; };
    return QColor(halfway(text.red(), window.red()), halfway(text.green(), window.green()),
                  halfway(text.blue(), window.blue()));
}
