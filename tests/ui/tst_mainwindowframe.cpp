/*
 * Checks the frame of MainWindow from outside: the order of tabs and buttons, the opening size,
 * the elided status text, the title and the saved geometry. Each test builds its own window, acts
 * on it directly or through its session, and reads the outcome from child widgets or from
 * QSettings. The windows share one stored geometry entry, which is cleared before each test so
 * that none depends on what an earlier one saved.
 */
#include "ui/MainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// Takes the first label found below the status bar and callers dereference it at once, so the bar
// must hold the status label ahead of any other.
QLabel* statusLabel(MainWindow& window) {
    return window.statusBar()->findChild<QLabel*>();
}

QPushButton* button(MainWindow& window, const QString& name) {
    return window.findChild<QPushButton*>(name);
}

const QString geometryKey = QStringLiteral("window/geometry");

} // namespace

class MainWindowFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings().remove(geometryKey); }

    void tabsAndButtonsInTheirOrder();
    void opensAtLeast620WideAndWithinTheScreen();
    void longStatusIsElidedInTheMiddle();
    void narrowWindowStillShows120Pixels();
    void resizingReElidesAndIsCounted();
    void titleFollowsChanges();
    void geometryIsStoredOnlyWhenItWasRestored();
    void storedGeometryIsRestored();
};

void MainWindowFrameTest::tabsAndButtonsInTheirOrder() {
    MainWindow window;
    // The search lists a widget before its descendants, so the outer tabs come first and the
    // Keyboard and Controller tabs last; a third tab widget would break this lookup.
    const QList<QTabWidget*> tabWidgets = window.findChildren<QTabWidget*>();
    QCOMPARE(tabWidgets.size(), 2);
    QTabWidget* tabs = tabWidgets.first();
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Display"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Audio"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Controls"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Game"));
    QTabWidget* controls = tabWidgets.last();
    QCOMPARE(controls->tabText(0), QStringLiteral("Keyboard"));
    QCOMPARE(controls->tabText(1), QStringLiteral("Controller"));

    const QStringList buttonTexts{button(window, QStringLiteral("play"))->text(),
                                  button(window, QStringLiteral("resetToDefaults"))->text(),
                                  button(window, QStringLiteral("revert"))->text(),
                                  button(window, QStringLiteral("save"))->text()};
    QCOMPARE(buttonTexts, QStringList({QStringLiteral("Play"), QStringLiteral("Reset to Defaults"),
                                       QStringLiteral("Revert"), QStringLiteral("Save")}));
    QVERIFY(button(window, QStringLiteral("save"))->isDefault());
    QVERIFY(!button(window, QStringLiteral("play"))->isDefault());
    QVERIFY(!button(window, QStringLiteral("play"))->autoDefault());
    // Positions mean nothing until the layout has run, which showing the window brings about.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int playX = button(window, QStringLiteral("play"))->x();
    const int resetX = button(window, QStringLiteral("resetToDefaults"))->x();
    const int revertX = button(window, QStringLiteral("revert"))->x();
    const int saveX = button(window, QStringLiteral("save"))->x();
    QVERIFY(playX < resetX && resetX < revertX && revertX < saveX);
}

void MainWindowFrameTest::opensAtLeast620WideAndWithinTheScreen() {
    MainWindow window;
    QVERIFY(window.width() >= 620);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(window.height() <= screen.height());
    QVERIFY(window.height() >= window.minimumSizeHint().height());
}

void MainWindowFrameTest::longStatusIsElidedInTheMiddle() {
    MainWindow window;
    // The window stays hidden, so Qt holds back the resize event and setStatus itself must elide
    // for the current width: 700 less 32 leaves 668 pixels for 424 characters.
    window.resize(700, window.height());
    const QString path = QStringLiteral("/start/") + QString(400, QLatin1Char('m')) +
                         QStringLiteral("/end/pelltide.ini");
    window.setStatus(path);
    const QString shown = statusLabel(window)->text();
    QVERIFY(shown.startsWith(QStringLiteral("/start/")));
    QVERIFY(shown.endsWith(QStringLiteral("/end/pelltide.ini")));
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(statusLabel(window)->fontMetrics().horizontalAdvance(shown) <= 700 - 32);
    QCOMPARE(statusLabel(window)->toolTip(), path);
}

void MainWindowFrameTest::narrowWindowStillShows120Pixels() {
    MainWindow window;
    // Lifts the window's own minimum so that a width of 100 can take effect; 100 less 32 would
    // leave 68 pixels, below the floor of 120.
    window.setMinimumSize(0, 0);
    window.resize(100, window.height());
    window.setStatus(QString(200, QLatin1Char('x')));
    const QFontMetrics metrics = statusLabel(window)->fontMetrics();
    const int width = metrics.horizontalAdvance(statusLabel(window)->text());
    QVERIFY(width <= 120);
    // The text must also fill the floor to within two letters: with an x 7 pixels wide, anything
    // from 107 to 120 passes.
    QVERIFY(width > 120 - 2 * metrics.horizontalAdvance(QLatin1Char('x')));
}

void MainWindowFrameTest::resizingReElidesAndIsCounted() {
    MainWindow window;
    window.resize(1000, window.height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString text(300, QLatin1Char('x'));
    window.setStatus(text);
    const qsizetype wideLength = statusLabel(window)->text().size();
    // Read only after the window is exposed, so that resizes caused by showing it are not counted.
    const int before = window.resizeCount();
    window.resize(640, window.height());
    QTRY_COMPARE(window.resizeCount(), before + 1);
    QVERIFY(statusLabel(window)->text().size() < wideLength);
    QCOMPARE(statusLabel(window)->toolTip(), text);
}

void MainWindowFrameTest::titleFollowsChanges() {
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelltide Settings"));
    window.session().markDirty();
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelltide Settings (unsaved changes)"));
    QVERIFY(button(window, QStringLiteral("save"))->isEnabled());
    window.session().setDirty(false);
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelltide Settings"));
    // Save stays enabled with nothing left to save; only the title follows the dirty flag.
    QVERIFY(button(window, QStringLiteral("save"))->isEnabled());
}

void MainWindowFrameTest::geometryIsStoredOnlyWhenItWasRestored() {
    {
        MainWindow window;
        window.show();
        window.close();
    }
    // The first window never called restoreWindowGeometry, so closing it must write nothing; the
    // block has also destroyed it by now, which covers its destructor.
    QVERIFY(!QSettings().contains(geometryKey));
    {
        MainWindow window;
        window.restoreWindowGeometry();
        window.show();
        window.close();
    }
    QVERIFY(!QSettings().value(geometryKey).toByteArray().isEmpty());
}

void MainWindowFrameTest::storedGeometryIsRestored() {
    QByteArray stored;
    {
        MainWindow window;
        window.restoreWindowGeometry();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(900, 500);
        // The new size may arrive through the event loop, and closing earlier could store the old
        // one.
        QTRY_COMPARE(window.size(), QSize(900, 500));
        window.close();
    }
    MainWindow window;
    window.restoreWindowGeometry();
    QCOMPARE(window.size(), QSize(900, 500));
}

QTEST_MAIN(MainWindowFrameTest)
#include "tst_mainwindowframe.moc"
