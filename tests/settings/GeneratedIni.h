#pragma once

#include <QByteArray>
#include <QRandomGenerator>

// A random pelltide.ini in valid UTF-8 as people write them and worse: sections, active and
// switched-off keys in every spacing and quoting, prose comments, junk, tabs, stray carriage
// returns, non-ASCII text, mixed line endings, with or without a final line feed.
QByteArray generatedIniFile(QRandomGenerator& random);

// `file` with bytes that are not UTF-8 put in at random places: Latin-1 and Windows-1252
// letters, stray continuation and lead bytes, sequences cut off, encoded surrogates, NUL
// bytes, and sometimes a byte-order mark before it all. No line feed is added.
QByteArray withStrayBytes(QByteArray file, QRandomGenerator& random);
