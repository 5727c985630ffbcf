/*
 * Drives a real MainWindow by keyboard: it walks the Tab stops of the settings pages, opens and
 * closes a help panel, and compares pictures of a toggle without and with focus. For a walk,
 * showPage() brings the page forward, the save button takes the focus, and tabStops() collects
 * widgets until the focus comes round. Each test waits for an active window first, because the
 * focus is not dependable before that.
 */
#include "ui/MainWindow.h"
#include "ui/form/InfoButton.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// More presses than any page has stops: the walk ends when the focus comes round again.
constexpr int mostTabPresses = 200;

// Controls that draw their own focus; anything else taking the focus would leave a keyboard
// player looking at nothing.
bool showsFocus(const QWidget* widget) {
    // qobject_cast accepts subclasses too, so push buttons and tool buttons both pass as
    // QAbstractButton. A stop of another kind fails the page walk until its class is listed here.
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QSlider*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QTabBar*>(widget);
}

QString describe(const QWidget* widget) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
}

// Brings forward every tab on the way to the page named `name`.
void showPage(MainWindow& window, const QString& name) {
    auto* page = window.findChild<QWidget*>(name);
    QVERIFY(page);
    // A QTabWidget keeps its pages in an inner stacked widget, so it is the grandparent of a page,
    // not the parent. The climb goes up to the window, so nested tab widgets are switched one
    // after another.
    for (QWidget* widget = page; widget->parentWidget(); widget = widget->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(widget);
    }
}

// The widgets Tab stops at, from the focus widget round to it again.
QList<QWidget*> tabStops(MainWindow& window) {
    QList<QWidget*> stops;
    QWidget* first = QApplication::focusWidget();
    for (int press = 0; press < mostTabPresses; ++press) {
        // The press goes to the widget that has the focus now, since the walk moves on with every
        // Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // Seeing an earlier stop again also ends the walk, which covers a loop that never returns
        // to the start. The starting widget is not part of the result.
        if (!focused || focused == first || stops.contains(focused))
            break;
        stops.append(focused);
    }
    Q_UNUSED(window);
    return stops;
}

} // namespace

class KeyboardReachTest : public QObject {
    Q_OBJECT

private slots:
    // Points QStandardPaths at separate test locations, so paths the window takes from it are not
    // the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyStopShowsAndEveryHelpIsReached_data();
    void everyStopShowsAndEveryHelpIsReached();
    void helpOpensWithEnterAndClosesWithEscape();
    void advancedToggleShowsFocus();
};

void KeyboardReachTest::everyStopShowsAndEveryHelpIsReached_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("Display") << "displayPage";
    QTest::newRow("Audio") << "audioPage";
    QTest::newRow("Keyboard") << "keyboardPage";
    QTest::newRow("Controller") << "controllerPage";
    QTest::newRow("Game") << "gamePage";
}

void KeyboardReachTest::everyStopShowsAndEveryHelpIsReached() {
    QFETCH(QString, page);
    MainWindow window;
    showPage(window, page);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The walk starts here, so this button itself is not among the stops it returns.
    window.findChild<QPushButton*>(QStringLiteral("save"))->setFocus();

    const QList<QWidget*> stops = tabStops(window);
    for (const QWidget* stop : stops) {
        QVERIFY2(stop->isVisible(), qPrintable(describe(stop)));
        QVERIFY2(showsFocus(stop), qPrintable(describe(stop)));
    }
    QWidget* shown = window.findChild<QWidget*>(page);
    for (InfoButton* help : shown->findChildren<InfoButton*>()) {
        // Tab passes over hidden widgets, so only help that can be seen has to be among the stops.
        if (help->isVisible())
            QVERIFY2(stops.contains(help), qPrintable(help->accessibleName()));
    }
}

void KeyboardReachTest::helpOpensWithEnterAndClosesWithEscape() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* help =
        window.findChild<QWidget*>(QStringLiteral("displayPage"))->findChild<InfoButton*>();
    QVERIFY(help);
    QVERIFY(help->accessibleName().startsWith(QStringLiteral("Help: ")));
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Return);
    auto* panel = window.findChild<QWidget*>(QStringLiteral("helpPanel"));
    QVERIFY(panel && panel->isVisible());
    // Escape goes to whichever widget has the focus after the panel opened, as a real key press
    // would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // A widget given to deleteLater() goes away only when this event is delivered. Afterwards
    // either no panel is found or a hidden one, and both count as closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    panel = window.findChild<QWidget*>(QStringLiteral("helpPanel"));
    QVERIFY(!panel || !panel->isVisible());
    // The focus has to return to the button that opened the panel, so that a keyboard player
    // carries on from the same place.
    QCOMPARE(QApplication::focusWidget(), help);
}

void KeyboardReachTest::advancedToggleShowsFocus() {
    MainWindow window;
    showPage(window, QStringLiteral("gamePage"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* toggle = window.findChild<QToolButton*>(QStringLiteral("advancedToggle"));
    // TabFocus is one bit of the policy, so a StrongFocus toggle passes as well.
    QVERIFY(toggle && (toggle->focusPolicy() & Qt::TabFocus));
    // Taken before the focus moves; the later picture has to differ from it in at least one pixel.
    const QImage unfocused = toggle->grab().toImage();
    toggle->setFocus(Qt::TabFocusReason);
    QVERIFY(toggle->hasFocus());
    QVERIFY(toggle->grab().toImage() != unfocused);
}

QTEST_MAIN(KeyboardReachTest)
#include "tst_keyboardreach.moc"
