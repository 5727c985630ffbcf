#pragma once

#include <QStringView>

// Whether `key` (already trimmed) can stand as a key in pelltide.ini: a letter or "_" first,
// then letters, digits, "_", "." and "-", letters and digits in the Unicode sense.
bool isValidIniKey(QStringView key);
