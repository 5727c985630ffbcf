#pragma once

#include <QString>

// Installs Qt's own catalogue and the editor's catalogue for `language` (empty: the
// system locale). Returns the language of the editor catalogue installed, or empty.
QString installTranslators(const QString& language);

// The --langs report: loads each built-in catalogue on its own and checks it answers.
// Returns the number of catalogues that failed.
int reportLanguages();
