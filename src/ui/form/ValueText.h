#pragma once

#include <QString>
#include <optional>

// Conversions between INI text and what the controls show: text in, text out, no widgets.

// "1", "true", "yes" or "on", ignoring case and surrounding blanks.
bool isTrueValue(const QString& text);
// "0", "false", "no" or "off", ignoring case and surrounding blanks.
bool isFalseValue(const QString& text);
// The Graphics API values that end the list and are offered only where a driver supports them.
bool isOpenGlBackend(const QString& text);

// The text as a finite number, blanks around it ignored; none for anything else ("abc",
// "nan", "inf"), so a hostile value can never reach a conversion to int.
std::optional<double> parseNumber(const QString& text);

// A number with at most two (three) decimals and no trailing zeros: 0.5, 60, 1.607.
QString formatDecimal2(double value);
QString formatDecimal3(double value);

// The same numbers as the player reads them, in the interface language's locale (the default
// locale): 0,24 in German. The file keeps the forms above.
QString displayDecimal2(double value);
// A percentage as the interface language writes it: 100% in English, 100 % in German.
QString displayPercent(double value);
