#pragma once

#include <QByteArray>
#include <QRandomGenerator>

// A random pelltide.ini in valid UTF-8 as people write them and worse: sections, active and
// switched-off keys in every spacing and quoting, prose comments, junk, tabs, stray carriage
// returns, non-ASCII text, mixed line endings, with or without a final line feed.
QByteArray generatedIniFile(QRandomGenerator& random);
