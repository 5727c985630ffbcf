#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class QFileDialog;
class QProgressDialog;

// Plays the player's part while a window's modal dialogs run their own event loops: on every
// tick the first visible message box or file dialog among the window's children is handed to
// its handler, which answers it; a visible progress dialog is handed to its handler each tick.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(QWidget* window);
    // Answers every message box with its button of this text.
    DialogAnswerer(QWidget* window, const QString& buttonText);

    // By default a message box gets its default button (else OK, else Cancel) and a file
    // dialog is cancelled.
    std::function<void(QMessageBox*)> onMessageBox;
    std::function<void(QFileDialog*)> onFileDialog;
    std::function<void(QProgressDialog*)> onProgress;

    // What the player saw, in order.
    QStringList messages;
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    QStringList fileDialogTitles;
    QStringList progressLabels;
    int progressDialogsSeen = 0;

    static void pressDefault(QMessageBox* box);
    // Clicks the box's button with this text ("Yes" finds "&Yes"); fails loudly when there is
    // none.
    static void press(QMessageBox* box, const QString& text);
    // Picks `path`, a file or a folder, in a file dialog and accepts it.
    static void choose(QFileDialog* dialog, const QString& path);

private:
    void tick();

    QWidget* window;
    QTimer timer;
    // Cleared when the dialog goes, so a later one at the same address still counts.
    QPointer<QProgressDialog> lastProgress;
};
