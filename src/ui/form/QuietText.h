#pragma once

#include <QColor>
#include <QPalette>

// The colour of secondary text (notes, captions): the text colour halfway to the background.
// Themes leave the placeholder colour at a light palette's grey, which is dark on a dark
// background; a colour made from the palette's own text and window reads in either.
QColor quietTextColour(const QPalette& palette, QPalette::ColorGroup group);
