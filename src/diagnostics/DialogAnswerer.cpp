#include "diagnostics/DialogAnswerer.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

namespace {

// Short against the window's own 50 ms progress timer, so every state is seen.
constexpr int answerIntervalMs = 10;

template <typename Dialog> Dialog* firstVisible(QWidget* window) {
    for (Dialog* dialog : window->findChildren<Dialog*>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

DialogAnswerer::DialogAnswerer(QWidget* answered)
    : onMessageBox(pressDefault), onFileDialog([](QFileDialog* dialog) { dialog->reject(); }),
      window(answered) {
    timer.setInterval(answerIntervalMs);
    connect(&timer, &QTimer::timeout, this, &DialogAnswerer::tick);
    timer.start();
}

DialogAnswerer::DialogAnswerer(QWidget* answered, const QString& buttonText)
    : DialogAnswerer(answered) {
    onMessageBox = [buttonText](QMessageBox* box) { press(box, buttonText); };
}

void DialogAnswerer::pressDefault(QMessageBox* box) {
    QAbstractButton* button = box->defaultButton();
    if (!button)
        button = box->button(QMessageBox::Ok);
    if (!button)
        button = box->button(QMessageBox::Cancel);
    if (!button)
        qFatal("a message box with no button to press: %s", qPrintable(box->text()));
    button->click();
}

void DialogAnswerer::press(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons()) {
        if (button->text().remove(QLatin1Char('&')) == text) {
            button->click();
            return;
        }
    }
    qFatal("no button \"%s\" in the box \"%s\"", qPrintable(text), qPrintable(box->text()));
}

void DialogAnswerer::choose(QFileDialog* dialog, const QString& path) {
    // Typed rather than selected: the dialog fills its list in the background, and a selection
    // made before the list is there can be undone by it. A folder dialog with nothing typed
    // answers the folder it shows.
    const QFileInfo chosen(path);
    if (chosen.isDir()) {
        dialog->setDirectory(path);
    } else {
        dialog->setDirectory(chosen.path());
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen.fileName());
    }
    // As the Open button does; QFileDialog keeps its override of accept() protected.
    static_cast<QDialog*>(dialog)->accept();
}

void DialogAnswerer::tick() {
    if (QMessageBox* box = firstVisible<QMessageBox>(window)) {
        messages.append(box->text());
        titles.append(box->windowTitle());
        icons.append(box->icon());
        onMessageBox(box);
        return;
    }
    if (QFileDialog* dialog = firstVisible<QFileDialog>(window)) {
        fileDialogTitles.append(dialog->windowTitle());
        onFileDialog(dialog);
        return;
    }
    if (QProgressDialog* progress = firstVisible<QProgressDialog>(window)) {
        if (progress != lastProgress)
            ++progressDialogsSeen;
        lastProgress = progress;
        progressLabels.append(progress->labelText());
        if (onProgress)
            onProgress(progress);
    }
}
