#pragma once

// The words for a disc error, with the values it names in place: the source texts are those of
// the translation context "DiscImage".

#include "disc/DiscError.h"

#include <QString>

// For the console: the reader's and the walk's reasons in English whatever the interface
// language, the inspection's and the extraction's in the interface language.
QString discErrorText(const DiscError& error);

// For the window: every reason in the interface language.
QString translatedDiscErrorText(const DiscError& error);
