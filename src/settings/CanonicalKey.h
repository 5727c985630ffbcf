#pragma once

#include <QString>

// The one form in which keys are compared anywhere: trimmed, upper case, and without one
// leading "PELLTIDE_". So res_scale, RES_SCALE and PELLTIDE_RES_SCALE name the same setting.
QString canonicalKey(const QString& name);
