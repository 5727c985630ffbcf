/*
 * Checks that isGameMode() follows the XDG_CURRENT_DESKTOP and SteamDeck environment variables,
 * and that applyGameModeLook() changes the dialogs and font of the whole application. Each data
 * row sets both variables for the process before it asks.
 */
#include "paths/AppPaths.h"
#include "ui/GameMode.h"

#include <QApplication>
#include <QFontInfo>
#include <QtTest>

// Game Mode as the environment tells it; on a Steam Deck every case is Game Mode.
class GameModeTest : public QObject {
    Q_OBJECT

private slots:
    void recognisedByTheEnvironment_data();
    void recognisedByTheEnvironment();
    void lookHasQtsDialogsAndReadableText();
};

void GameModeTest::recognisedByTheEnvironment_data() {
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QByteArray>("steamDeck");
    QTest::addColumn<bool>("gameMode");
    QTest::newRow("plain desktop") << QByteArray("KDE") << QByteArray() << false;
    QTest::newRow("gamescope") << QByteArray("gamescope") << QByteArray() << true;
    // The variable holds a colon-separated list, so one matching entry is enough, and its capital
    // G must not matter.
    QTest::newRow("gamescope among others")
        << QByteArray("X-Generic:Gamescope") << QByteArray() << true;
    QTest::newRow("SteamDeck=1") << QByteArray("KDE") << QByteArray("1") << true;
    QTest::newRow("SteamDeck=0") << QByteArray("KDE") << QByteArray("0") << false;
}

void GameModeTest::recognisedByTheEnvironment() {
    QFETCH(QByteArray, desktop);
    QFETCH(QByteArray, steamDeck);
    QFETCH(bool, gameMode);
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    // An empty column means the variable is unset; removing it also clears what an earlier row
    // left in the process.
    if (steamDeck.isEmpty())
        qunsetenv("SteamDeck");
    else
        qputenv("SteamDeck", steamDeck);
    QCOMPARE(isGameMode(), gameMode || AppPaths::isSteamDeck());
}

// The window's notes are 11/13 of its font; at least 9 pixels on the Deck's screen.
void GameModeTest::lookHasQtsDialogsAndReadableText() {
    // At 8 pixels the notes would get 8 * 11 / 13 = 6, so the last check fails unless the look
    // enlarges the font. The smallest size that passes is 11.
    QFont tiny = QApplication::font();
    tiny.setPixelSize(8);
    QApplication::setFont(tiny);
    applyGameModeLook();
    QVERIFY(QApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    QVERIFY(QFontInfo(QApplication::font()).pixelSize() * 11 / 13 >= 9);
}

QTEST_MAIN(GameModeTest)
#include "tst_gamemode.moc"
