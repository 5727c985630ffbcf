#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QtTest>

namespace {

constexpr int pollInterval = 10;

} // namespace

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

MessageBoxAnswerer::MessageBoxAnswerer(QString buttonText) : buttonText(std::move(buttonText)) {
    timer.setInterval(pollInterval);
    connect(&timer, &QTimer::timeout, this, &MessageBoxAnswerer::answer);
    timer.start();
}

void MessageBoxAnswerer::answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    texts << box->text();
    titles << box->windowTitle();
    QAbstractButton* target = box->escapeButton();
    for (QAbstractButton* button : box->buttons()) {
        if (!buttonText.isEmpty() && button->text().remove(QLatin1Char('&')) == buttonText)
            target = button;
    }
    if (target)
        target->click();
    else
        box->reject();
}
