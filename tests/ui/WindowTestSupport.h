#pragma once

// Shared by the window tests: files in temporary folders, and answers to the message boxes
// the window shows while a test drives it.

#include <QByteArray>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

QByteArray readBytes(const QString& path);
// Writes `bytes` to `path`, replacing the file; fails the test when it cannot.
void writeBytes(const QString& path, const QByteArray& bytes);

// Answers each message box that opens while it lives by clicking the button whose text is
// `buttonText`, or the box's escape button when that text is empty. Records every box's text.
class MessageBoxAnswerer : public QObject {
public:
    explicit MessageBoxAnswerer(QString buttonText = QString());

    QStringList texts;
    QStringList titles;

private:
    void answer();

    QString buttonText;
    QTimer timer;
};

// The only visible widget of type T under `root` that satisfies `accept`; fails the test
// (returning null) when there is not exactly one.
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
