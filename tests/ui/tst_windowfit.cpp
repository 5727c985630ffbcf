#include "app/Application.h"
#include "app/Languages.h"
#include "ui/MainWindow.h"
#include "ui/XvfbServer.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The window on a real X server with a real window manager (openbox), under a panel that
// takes the bottom of the screen, at the screen size the test is run with: its frame, title
// bar included, stays inside the free area, and its title names the program once.

namespace {

// The screen the run stands for, as Xvfb takes it; CTest runs the test once for each.
const char* screenSize() {
    static const QByteArray size = qEnvironmentVariableIsSet("PELLTIDE_TEST_SCREEN")
                                       ? qgetenv("PELLTIDE_TEST_SCREEN")
                                       : QByteArray("1366x768");
    return size.constData();
}

constexpr int panelHeight = 40;
constexpr int settleMs = 5000;

// The window manager and the tools the test reads and sets its properties with.
constexpr XTool tools[] = {{"openbox", "openbox"}, {"xprop", "x11-utils"}, {"xdotool", "xdotool"}};

// The title the window manager shows for the X window `id`.
QString shownTitle(WId id) {
    return runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("getwindowname"), QString::number(id)})
        .output;
}

// Where the window's frame is against the free area, for a failure message.
QString frameAgainst(const QWidget& window, const QRect& available) {
    const QRect frame = window.frameGeometry();
    return QStringLiteral("frame %1,%2 %3x%4 in %5x%6")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(available.width())
        .arg(available.height());
}

// Shows the window and checks that its frame, once the window manager has drawn it, lies in
// the screen's free area.
void showWithinTheFreeArea(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame arrives from the window manager a moment after the window shows.
    QTRY_VERIFY_WITH_TIMEOUT(!window.windowHandle()->frameMargins().isNull(), settleMs);
    const QRect available = window.screen()->availableGeometry();
    QTRY_VERIFY2_WITH_TIMEOUT(available.contains(window.frameGeometry()),
                              qPrintable(frameAgainst(window, available)), settleMs);
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

public:
    explicit WindowFitTest(bool serverRunning) : serverRunning(serverRunning) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void frameFitsTheFreeArea_data();
    void frameFitsTheFreeArea();
    void sizeFromAnEarlierSessionFits();
    void restoredSizeComesBackTheSame();
    void everyPageShowsWhole_data();
    void everyPageShowsWhole();

private:
    bool serverRunning;
    QProcess windowManager;
    QWidget panel;
    QTemporaryDir folder;
};

void WindowFitTest::initTestCase() {
    if (!serverRunning)
        QSKIP("No X server: Xvfb (Debian package xvfb) is not installed or did not start.");
    if (const QString missing = missingTool(tools); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QStandardPaths::setTestModeEnabled(true);

    windowManager.start(QStringLiteral("openbox"), {});
    QVERIFY(windowManager.waitForStarted());
    // A window manager announces itself on the root window, and has set up the screen once it
    // publishes the free area there.
    const auto rootHas = [](const char* property) {
        const QString shown =
            runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QLatin1String(property)})
                .output;
        return !shown.isEmpty() && !shown.contains(QLatin1String("not found"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(rootHas("_NET_SUPPORTING_WM_CHECK") && rootHas("_NET_WORKAREA"),
                             settleMs);

    // A panel along the bottom, as a desktop has one: the window manager takes its height
    // off the free area.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    panel.setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    panel.setGeometry(0, whole.height() - panelHeight, whole.width(), panelHeight);
    panel.show();
    const QStringList setStrut{QStringLiteral("-id"),
                               QString::number(panel.winId()),
                               QStringLiteral("-f"),
                               QStringLiteral("_NET_WM_STRUT"),
                               QStringLiteral("32c"),
                               QStringLiteral("-set"),
                               QStringLiteral("_NET_WM_STRUT"),
                               QStringLiteral("0, 0, 0, %1").arg(panelHeight)};
    QVERIFY(runTool(QStringLiteral("xprop"), setStrut).succeeded());
    QTRY_COMPARE_WITH_TIMEOUT(screen->availableGeometry().height(), whole.height() - panelHeight,
                              settleMs);

    QVERIFY(folder.isValid());
    QFile example(QStringLiteral(PELLTIDE_EXAMPLE_INI));
    QVERIFY(example.copy(folder.filePath(QStringLiteral("pelltide.ini"))));
}

void WindowFitTest::cleanupTestCase() {
    panel.hide();
    windowManager.terminate();
    windowManager.waitForFinished();
}

void WindowFitTest::frameFitsTheFreeArea_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("unsavedTitle");
    QTest::newRow("English") << "en"
                             << "Pelltide Settings"
                             << "Pelltide Settings (unsaved changes)";
    QTest::newRow("German") << "de"
                            << "Pelltide-Einstellungen"
                            << "Pelltide-Einstellungen (ungespeicherte Änderungen)";
}

void WindowFitTest::frameFitsTheFreeArea() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, unsavedTitle);
    installTranslators(language);

    MainWindow window;
    window.setAskBeforeClosing(false);
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    showWithinTheFreeArea(window);
    if (QTest::currentTestFailed())
        return;

    QTRY_COMPARE_WITH_TIMEOUT(shownTitle(window.winId()), title, settleMs);
    window.session().markDirty();
    QTRY_COMPARE_WITH_TIMEOUT(shownTitle(window.winId()), unsavedTitle, settleMs);
}

// A session before the panel came (or on a taller screen) left a window as tall as the whole
// screen; restored now, it still fits above the panel, frame included.
void WindowFitTest::sizeFromAnEarlierSessionFits() {
    const QString geometryKey = QStringLiteral("window/geometry");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    {
        MainWindow earlier;
        earlier.setGeometry(
            QRect(screen.left() + panelHeight, screen.top(), screen.width() / 2, screen.height()));
        QSettings().setValue(geometryKey, earlier.saveGeometry());
    }

    MainWindow window;
    window.setAskBeforeClosing(false);
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    window.restoreWindowGeometry();
    showWithinTheFreeArea(window);
    QSettings().remove(geometryKey);
}

// The size a window closed with comes back when the next session restores it, even the tallest
// that fits the free area with its frame.
void WindowFitTest::restoredSizeComesBackTheSame() {
    const QString geometryKey = QStringLiteral("window/geometry");
    QSettings().remove(geometryKey);
    QSize closedWith;
    {
        MainWindow earlier;
        earlier.setAskBeforeClosing(false);
        earlier.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
        earlier.restoreWindowGeometry();
        showWithinTheFreeArea(earlier);
        if (QTest::currentTestFailed())
            return;
        // As tall as the free area allows, where a frame guessed too large would cut it short.
        const QMargins frame = earlier.windowHandle()->frameMargins();
        const int room =
            earlier.screen()->availableGeometry().height() - frame.top() - frame.bottom();
        earlier.resize(earlier.width(), room);
        QTRY_COMPARE(earlier.height(), room);
        closedWith = earlier.size();
        QVERIFY(earlier.close());
    }
    QVERIFY(!QSettings().value(geometryKey).toByteArray().isEmpty());

    MainWindow window;
    window.setAskBeforeClosing(false);
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    window.restoreWindowGeometry();
    showWithinTheFreeArea(window);
    // The frame has come; the fitting against it follows.
    QTRY_COMPARE(window.size(), closedWith);
    QSettings().remove(geometryKey);
}

void WindowFitTest::everyPageShowsWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pageName");
    for (const char* language : {"en", "de", "es", "fr"}) {
        for (const char* page :
             {"displayPage", "audioPage", "keyboardPage", "controllerPage", "gamePage"})
            QTest::addRow("%s, %s", language, page) << language << page;
    }
}

// Every page shows whole in the window as it opens on this screen, in every language: no
// scroll bar.
void WindowFitTest::everyPageShowsWhole() {
    QFETCH(QString, language);
    QFETCH(QString, pageName);
    // English is the texts without a catalogue, so the catalogues of earlier cases go first.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installTranslators(language);

    MainWindow window;
    window.setAskBeforeClosing(false);
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    auto* page = window.findChild<QWidget*>(pageName);
    QVERIFY(page);
    for (QWidget* widget = page; widget->parentWidget(); widget = widget->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(widget);
    }
    showWithinTheFreeArea(window);
    if (QTest::currentTestFailed())
        return;
    QScrollArea* area = nullptr;
    for (QWidget* widget = page; widget && !area; widget = widget->parentWidget())
        area = qobject_cast<QScrollArea*>(widget);
    QVERIFY(area);
    const auto overflow = [area] {
        const QSize needed = area->widget()->minimumSizeHint();
        const QSize room = area->maximumViewportSize();
        return QStringLiteral("page needs %1x%2, has %3x%4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    };
    const auto showsWhole = [area] {
        return !area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible();
    };
    // The room settles once the window manager has framed the window and the tabs laid out.
    const bool whole = QTest::qWaitFor(showsWhole, settleMs);
    QVERIFY2(whole, qPrintable(overflow()));
}

int main(int argc, char* argv[]) {
    const XvfbServer server(qPrintable(QStringLiteral("%1x24").arg(QLatin1String(screenSize()))));
    const bool serverRunning = server.serveThisProcess();
    QApplication app(argc, argv);
    setApplicationIdentity();
    WindowFitTest test(serverRunning);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfit.moc"
