#pragma once

// The disc reader's and the file-table walk's English messages in the interface language, for
// the window. The console modes print them as the reader wrote them.

#include <QList>
#include <QString>

// `message`, as discMessageText shows it, in the interface language when it is one of the
// reader's or the walk's messages, with the value it names (a path, a file type) in place; any
// other text comes back as it is.
QString translatedDiscMessage(const QString& message);

// The source texts of those translations (context "DiscImage"): the reader's messages as
// discMessageText shows them, with %1 where a message names a value.
QList<QString> discMessageSources();
