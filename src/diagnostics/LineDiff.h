#pragma once

#include <QStringList>

// What saving changed in a file, line by line: the lines of `source` that are not in `saved`
// as "  -" followed by the line, and the lines of `saved` that are not in `source` as "  +",
// in the order a walk of their longest common subsequence meets them (a removed line before an
// added one where either would do). Empty when the two are equal.
QStringList lineDifference(const QStringList& source, const QStringList& saved);
