#include "app/DiscConsole.h"

#include "app/ConsoleOut.h"
#include "disc/CancelOnSignals.h"
#include "disc/DiscErrorText.h"
#include "disc/DiscImage.h"
#include "disc/Extraction.h"

#include <QDir>

int inspectReport(const QString& imagePath) {
    const DiscInfo info = inspectDiscImage(imagePath);
    QTextStream& out = consoleOut();
    out << "image:   " << QDir::toNativeSeparators(imagePath) << '\n';
    if (!info.gameId.isEmpty()) {
        out << "disc:    " << info.gameId << "  " << info.title << '\n';
        out << "format:  " << info.format << (info.nkit ? " (NKit)" : "") << '\n';
        out << "files:   " << info.fileCount << ", " << info.totalBytes << " bytes\n";
    }
    if (info.usable)
        out << "usable\n";
    else
        out << "NOT USABLE: " << discErrorText(info.error) << '\n';
    out.flush();
    return info.usable ? 0 : 1;
}

int extractImage(const QString& imagePath, const QString& destination) {
    QTextStream& out = consoleOut();
    // Prints a line each time the percentage reaches a new multiple of ten.
    qint64 lastPercent = -1;
    const ExtractProgress progress = [&out, &lastPercent](qint64 written, qint64 total) {
        const qint64 percent = total > 0 ? written * 100 / total : 0;
        if (percent / 10 != lastPercent / 10) {
            out << percent << "%\n";
            out.flush();
        }
        lastPercent = percent;
    };
    // Kept until the last line is out: a closed output must not end the process there either.
    const CancelOnSignals stopSignals;
    DiscError error;
    const ExtractResult result = extractDiscFiles(openDiscImage(imagePath), destination, progress,
                                                  stopSignals.cancelFlag(), &error);
    if (result == ExtractResult::Cancelled) {
        out << "FAILED: cancelled\n";
        out.flush();
        // The shell's convention for a job ended by a signal.
        return 128 + stopSignals.signalNumber();
    }
    if (result != ExtractResult::Done) {
        out << "FAILED: " << discErrorText(error) << '\n';
        out.flush();
        return 1;
    }
    out << "extracted to " << QDir::toNativeSeparators(destination) << '\n';
    out.flush();
    return 0;
}
