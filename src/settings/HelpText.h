#pragma once

#include "settings/Setting.h"

#include <QLatin1String>

// The link in the brief help that swaps in the full text.
inline constexpr QLatin1String technicalLink("pelltide:technical");

// Rich text of a setting's help: the brief form (help, then a "Technical details" link) or
// the full form (help, then the documentation); both end with the key's names.
QString helpHtml(const Setting& setting, bool expanded);

// Rich text of a documentation text. Blank lines separate paragraphs; single line breaks
// inside a paragraph are joined, unless every line of it is indented by two spaces, in
// which case it is shown as written.
QString docToHtml(const QString& doc);
