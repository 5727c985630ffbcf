#pragma once

// What a folder holds, for comparing extracted trees in tests.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Every entry under `folder`, hidden ones and links included, links not followed, sorted.
QStringList treeOf(const QString& folder);

// The md5 of every file under `folder`, by relative path.
QMap<QString, QByteArray> checksumsOf(const QString& folder);

// The tree the independent converter extracts from the fixture disc z7we, from
// z7we.extracted.md5 in `testData`.
QMap<QString, QByteArray> fixtureChecksums(const QString& testData);
