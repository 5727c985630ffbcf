/*
 * Holds, shows or drops Qt's log messages through one installed handler, whose behaviour follows a
 * shared mode. holdToolkitMessages has to run first: it installs the handler and stores the
 * previous one, which does the showing.
 */
#include "app/ToolkitMessages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace {

enum class Mode { Holding, Showing, Dropping };

// The context's strings are copied: a held message outlives the call that logged it.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    QByteArray function;
    QByteArray category;
    int line;
    QString text;
};

Mode mode = Mode::Showing;
QtMessageHandler shownBy = nullptr;
QList<HeldMessage> held;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg || mode == Mode::Showing) {
        shownBy(type, context, text);
        return;
    }
    if (mode == Mode::Holding)
        held.append({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

void holdToolkitMessages() {
    mode = Mode::Holding;
    shownBy = qInstallMessageHandler(handleMessage);
}

void releaseToolkitMessages(bool show) {
    // Set before the replay, so a message logged meanwhile goes straight out instead of being
    // appended to the list being walked.
    mode = show ? Mode::Showing : Mode::Dropping;
    if (show) {
        for (const HeldMessage& message : std::as_const(held)) {
            // The context only borrows these pointers, so the list is cleared after the replay.
            const QMessageLogContext context(message.file.constData(), message.line,
                                             message.function.constData(),
                                             message.category.constData());
            shownBy(message.type, context, message.text);
        }
    }
    held.clear();
}
