#pragma once

// Shared by the window tests: files in temporary folders, and widgets found by what they show.

#include <QByteArray>
#include <QString>
#include <QWidget>

QByteArray readBytes(const QString& path);
// Writes `bytes` to `path`, replacing the file; fails the test when it cannot.
void writeBytes(const QString& path, const QByteArray& bytes);

// The one widget of type T under `root` that satisfies `accept`; null when there is not
// exactly one.
template <typename T, typename Predicate> T* onlyWidget(QWidget* root, Predicate accept) {
    T* found = nullptr;
    int count = 0;
    for (T* widget : root->findChildren<T*>()) {
        if (accept(widget)) {
            found = widget;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}
