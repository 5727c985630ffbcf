/*
 * Checks the platform functions for reading a file at an offset and for measuring file names, and
 * the way CancelOnSignals turns a stop signal into a cancel flag. The signal test raises real
 * signals in its own process, so it first puts a harmless counting handler in place. That handler
 * also shows whether CancelOnSignals keeps signals to itself while it lives and gives them back
 * when it ends.
 */
#include "disc/CancelOnSignals.h"
#include "disc/Platform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <csignal>
#include <cstdint>
#include <unistd.h>

namespace {

// Atomic because it is changed inside a signal handler, where an ordinary int would not be
// allowed. It is shared by all rows and therefore reset at the start of each.
std::atomic<int> ownHandlerCalls{0};

void ownHandler(int) {
    ownHandlerCalls.fetch_add(1);
}

using Handler = void (*)(int);

// The handler in place for `signal` now.
Handler currentHandler(int signal) {
    // With no new action given, sigaction only reports the present one; std::signal could not tell
    // without replacing it. The word struct is needed because the function of the same name hides
    // the type.
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

} // namespace

// The POSIX side of the platform layer, where the disc reader, the extraction and the console
// jobs do not reach it on their own.
class DiscPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void readsAtOffsets_data();
    void readsAtOffsets();
    void countsNamesInBytes();
    void stopRequestsCancelAndThenEndAsBefore_data();
    void stopRequestsCancelAndThenEndAsBefore();
};

void DiscPlatformTest::readsAtOffsets_data() {
    QTest::addColumn<quint64>("offset");
    QTest::addColumn<qint64>("result"); // for a read of 4 bytes from a 10-byte file

    QTest::newRow("inside") << quint64{2} << qint64{4};
    // Two bytes are left after offset 8, so a short count is a normal result and not an error.
    QTest::newRow("up to the end") << quint64{8} << qint64{2};
    QTest::newRow("at the end") << quint64{10} << qint64{0};
    QTest::newRow("past the end") << quint64{1000} << qint64{0};
    QTest::newRow("at the largest offset") << quint64{INT64_MAX} << qint64{0};
    // File offsets are signed 64-bit numbers, so this is the first one that cannot be expressed.
    // It has to give an error, not the 0 that stands for the end of the file.
    QTest::newRow("past the largest offset") << quint64{INT64_MAX} + 1 << qint64{-1};
    QTest::newRow("at the top") << quint64{UINT64_MAX} << qint64{-1};
}

void DiscPlatformTest::readsAtOffsets() {
    QFETCH(quint64, offset);
    QFETCH(qint64, result);

    QTemporaryDir folder;
    QFile file(folder.filePath("ten.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("0123456789"), 10);
    file.close();

    const platform::FileHandle handle =
        platform::openForReading(QFile::encodeName(file.fileName()).constData());
    QVERIFY(handle != platform::noFile);
    QVERIFY(platform::isRegularFile(handle));
    QCOMPARE(platform::fileSize(handle), 10);
    char bytes[4] = {};
    QCOMPARE(platform::readSomeAt(handle, bytes, sizeof bytes, offset), result);
    // Rows with a result above 0 have small offsets, so the cast to int loses nothing. mid() stops
    // at the end of the text: from 8 it gives "89", matching the two bytes read.
    if (result > 0)
        QCOMPARE(QByteArray(bytes, int(result)), QByteArray("0123456789").mid(int(offset), 4));
    platform::closeFile(handle);
}

void DiscPlatformTest::countsNamesInBytes() {
    QCOMPARE(platform::fileNameLength("name"), std::size_t{4});
    // Two characters, but 2 + 4 = 6 bytes in UTF-8.
    QCOMPARE(platform::fileNameLength("\xC3\xA9\xF0\x9F\x98\x80"), std::size_t{6}); // é😀
    QTemporaryDir folder;
    QCOMPARE(platform::longestFileName(QFile::encodeName(folder.path()).constData()),
             std::size_t(::pathconf(QFile::encodeName(folder.path()).constData(), _PC_NAME_MAX)));
    // A folder that is not there is asked nothing, and takes the usual limit.
    QCOMPARE(platform::longestFileName(QFile::encodeName(folder.filePath("gone")).constData()),
             std::size_t{NAME_MAX});
}

void DiscPlatformTest::stopRequestsCancelAndThenEndAsBefore_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void DiscPlatformTest::stopRequestsCancelAndThenEndAsBefore() {
    QFETCH(int, signal);

    // std::signal returns the handler it replaces, which is kept to be put back at the end.
    const Handler previous = std::signal(signal, ownHandler);
    const Handler previousPipe = std::signal(SIGPIPE, ownHandler);
    ownHandlerCalls = 0;
    {
        // The block sets the lifetime: handlers are taken over here and given back at its closing
        // brace.
        const CancelOnSignals stopRequests;
        QVERIFY(!stopRequests.cancelFlag()->load());
        QVERIFY(currentHandler(SIGPIPE) == SIG_IGN);
        // raise() returns only after the handler has run, so the flag can be checked at once.
        QCOMPARE(std::raise(signal), 0);
        QVERIFY(stopRequests.cancelFlag()->load());
        QCOMPARE(stopRequests.signalNumber(), signal);
        // Only the first request counts.
        QCOMPARE(std::raise(signal == SIGINT ? SIGTERM : SIGINT), 0);
        // The second signal is a different one, so that a number overwritten by it would show.
        QCOMPARE(stopRequests.signalNumber(), signal);
        QCOMPARE(ownHandlerCalls.load(), 0);
    }
    QVERIFY(currentHandler(signal) == ownHandler);
    QVERIFY(currentHandler(SIGPIPE) == ownHandler);
    // Now the signal reaches ownHandler again, and the count goes from 0 to 1.
    QCOMPARE(std::raise(signal), 0);
    QCOMPARE(ownHandlerCalls.load(), 1);
    {
        // A new object starts with no request.
        const CancelOnSignals next;
        QVERIFY(!next.cancelFlag()->load());
        QCOMPARE(next.signalNumber(), 0);
    }
    // Put back so that the next row and the test program itself find the handlers they had.
    std::signal(signal, previous);
    std::signal(SIGPIPE, previousPipe);
}

QTEST_GUILESS_MAIN(DiscPlatformTest)
#include "tst_discplatform.moc"
