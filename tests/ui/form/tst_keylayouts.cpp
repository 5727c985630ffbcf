#include "ui/XvfbServer.h"
#include "ui/form/KeyCaptureButton.h"

#include <QApplication>
#include <QToolTip>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

// Key capture with real X key events: a server of the test's own, its keyboard layout switched
// with setxkbmap and keys typed with xdotool, as a player's keyboard would send them.

namespace {

const QString pageTip = QStringLiteral("Click, then press the key for A.");
const QString noNameTip = QStringLiteral("The game cannot use that key. Try another.");
const QString fileNote = QStringLiteral("\nStored in the file as %1.");

// The tools the test drives the server with, and the Debian packages that bring them.
constexpr XTool tools[] = {{"setxkbmap", "x11-xkb-utils"}, {"xdotool", "xdotool"}};

// The tool tip the button shows when the pointer rests on it.
QString shownToolTip(QWidget* widget) {
    const QPoint inside(1, 1);
    QHelpEvent help(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &help);
    // A widget with no tip to show ignores the event.
    return help.isAccepted() ? QToolTip::text() : QString();
}

} // namespace

class KeyLayoutsTest : public QObject {
    Q_OBJECT

public:
    explicit KeyLayoutsTest(bool serverRunning) : serverRunning(serverRunning) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void capturesThePhysicalKey_data();
    void capturesThePhysicalKey();
    void storedBindingsFollowTheLayout_data();
    void storedBindingsFollowTheLayout();
    void keyWithoutSdlNameIsRefused();

private:
    // Arms the button and types `keys` (xdotool key names or keycodes, one press and release each,
    // "a+b" for a held together) on the given layout.
    void typeOnLayout(const QString& layout, const QStringList& keys);

    bool serverRunning;
    QWidget window;
    KeyCaptureButton* button = nullptr;
};

void KeyLayoutsTest::initTestCase() {
    if (!serverRunning)
        QSKIP("No X server for real key events: Xvfb (Debian package xvfb) is not installed or "
              "did not start.");
    if (const QString missing = missingTool(tools); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));

    button = new KeyCaptureButton;
    button->setToolTip(pageTip);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void KeyLayoutsTest::init() {
    button->setBinding(QStringLiteral("X"));
}

void KeyLayoutsTest::cleanup() {
    if (button)
        button->endCapture();
    QToolTip::hideText();
}

// The server resets its keymap when its last client leaves, so the layout is set while this
// test's window is connected. Qt reads the new keymap from the server's notice, which reaches
// it before any key typed afterwards.
void KeyLayoutsTest::typeOnLayout(const QString& layout, const QStringList& keys) {
    QCOMPARE(runTool(QStringLiteral("setxkbmap"), {layout}).failure, QString());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(QWidget::keyboardGrabber(), button);
    for (const QString& key : keys)
        QCOMPARE(runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), key}).failure,
                 QString());
}

void KeyLayoutsTest::capturesThePhysicalKey_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QString>("label");

    QTest::newRow("German Y") << "de" << QStringList{"y"} << "Z"
                              << "Y";
    QTest::newRow("German Z") << "de" << QStringList{"z"} << "Y"
                              << "Z";
    QTest::newRow("German Ö") << "de" << QStringList{"odiaeresis"} << ";"
                              << "Ö";
    QTest::newRow("German ß") << "de" << QStringList{"ssharp"} << "-"
                              << "ß";
    // A dead key types nothing itself; it is labelled with its accent.
    // Typed by its keycode (the kernel's KEY_GRAVE), since xdotool finds the accent on another
    // key's third level first.
    QTest::newRow("German ^") << "de" << QStringList{"49"} << "`"
                              << "^";
    QTest::newRow("German left Shift alone") << "de" << QStringList{"Shift_L"} << "Left Shift"
                                             << "Left Shift";
    QTest::newRow("German Shift held for S") << "de" << QStringList{"shift+s"} << "S"
                                             << "S";
    // X's keymaps give the F13 key (keycode 191, the kernel's KEY_F13) the symbol XF86Tools,
    // which Qt reports as Qt::Key_Tools; typed by its keycode, as no symbol names it alone.
    QTest::newRow("German F13") << "de" << QStringList{"191"} << "F13"
                                << "F13";
    // Qt's own name of the keypad's keys.
    QTest::newRow("German keypad End, Num Lock off") << "de" << QStringList{"KP_End"} << "Keypad 1"
                                                     << "Num+1";
    QTest::newRow("German Menu") << "de" << QStringList{"Menu"} << "Application"
                                 << "Menu";
    QTest::newRow("French A") << "fr" << QStringList{"a"} << "Q"
                              << "A";
    QTest::newRow("French 1") << "fr" << QStringList{"ampersand"} << "1"
                              << "&";
    // Qt's name of the key, which is not SDL's.
    QTest::newRow("French right Ctrl alone") << "fr" << QStringList{"Control_R"} << "Right Ctrl"
                                             << "Right Control";
}

void KeyLayoutsTest::capturesThePhysicalKey() {
    QFETCH(QString, layout);
    QFETCH(QStringList, keys);
    QFETCH(QString, binding);
    QFETCH(QString, label);

    QSignalSpy changes(button, &KeyCaptureButton::bindingChanged);
    typeOnLayout(layout, keys);
    QTRY_COMPARE(button->binding(), binding);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(button->text(), label);
    QCOMPARE(shownToolTip(button), label == binding ? pageTip : pageTip + fileNote.arg(binding));
}

// Bindings from the file show the labels of the current layout too, and follow the player's
// switch of layout while the window is open. Named keys take Qt's names in the interface
// language, here German from Qt's own catalogue.
void KeyLayoutsTest::storedBindingsFollowTheLayout_data() {
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QString>("usLabel");
    QTest::addColumn<QString>("germanLabel");
    QTest::addColumn<QString>("frenchLabel");

    QTest::newRow("letter") << "Z"
                            << "Z"
                            << "Y"
                            << "W";
    QTest::newRow("digit") << "2"
                           << "2"
                           << "2"
                           << "É";
    QTest::newRow("symbol") << ";"
                            << ";"
                            << "Ö"
                            << "M";
    QTest::newRow("Space") << "Space"
                           << "Leertaste"
                           << "Leertaste"
                           << "Leertaste";
    QTest::newRow("Return") << "Return"
                            << "Return"
                            << "Return"
                            << "Return";
    QTest::newRow("arrow") << "Up"
                           << "Hoch"
                           << "Hoch"
                           << "Hoch";
    QTest::newRow("Page Up") << "PageUp"
                             << "Bild aufwärts"
                             << "Bild aufwärts"
                             << "Bild aufwärts";
    QTest::newRow("left Shift") << "Left Shift"
                                << "Umschalt links"
                                << "Umschalt links"
                                << "Umschalt links";
    QTest::newRow("keypad") << "Keypad 5"
                            << "Zahlenblock+5"
                            << "Zahlenblock+5"
                            << "Zahlenblock+5";
    QTest::newRow("name in small letters") << "z"
                                           << "Z"
                                           << "Y"
                                           << "W";
}

void KeyLayoutsTest::storedBindingsFollowTheLayout() {
    QFETCH(QString, binding);
    QFETCH(QString, usLabel);
    QFETCH(QString, germanLabel);
    QFETCH(QString, frenchLabel);

    QTranslator qtGerman;
    QVERIFY(qtGerman.load(QStringLiteral(":/i18n/qtbase_de.qm")));
    QCoreApplication::installTranslator(&qtGerman);
    QTranslator ownGerman;
    QVERIFY(ownGerman.load(QStringLiteral(":/i18n/pelltide-settings_de.qm")));
    QCoreApplication::installTranslator(&ownGerman);

    QCOMPARE(runTool(QStringLiteral("setxkbmap"), {QStringLiteral("us")}).failure, QString());
    button->setBinding(binding);
    QTRY_COMPARE(button->text(), usLabel);
    QCOMPARE(runTool(QStringLiteral("setxkbmap"), {QStringLiteral("de")}).failure, QString());
    QTRY_COMPARE(button->text(), germanLabel);
    QCOMPARE(runTool(QStringLiteral("setxkbmap"), {QStringLiteral("fr")}).failure, QString());
    QTRY_COMPARE(button->text(), frenchLabel);
    QCOMPARE(button->binding(), binding);
    const QString germanNote =
        QCoreApplication::translate("KeyCaptureButton", "Stored in the file as %1.").arg(binding);
    QVERIFY(germanNote.startsWith(QStringLiteral("In der Datei")));
    QCOMPARE(shownToolTip(button),
             frenchLabel == binding ? pageTip : pageTip + QLatin1Char('\n') + germanNote);

    QCoreApplication::removeTranslator(&ownGerman);
    QCoreApplication::removeTranslator(&qtGerman);
}

// The ISO keyboard's key beside the left Shift (< and > on a German layout) has no SDL name.
void KeyLayoutsTest::keyWithoutSdlNameIsRefused() {
    QSignalSpy changes(button, &KeyCaptureButton::bindingChanged);
    typeOnLayout(QStringLiteral("de"), {QStringLiteral("less")});
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), noNameTip);
    QCOMPARE(QWidget::keyboardGrabber(), button);
    QCOMPARE(button->binding(), QStringLiteral("X"));
    QCOMPARE(changes.count(), 0);
}

// The server has to run before the application connects to it, so this test starts it itself
// and points the application, and the tools it runs, at it.
int main(int argc, char* argv[]) {
    const XvfbServer server;
    const bool serverRunning = server.serveThisProcess();
    QApplication app(argc, argv);
    KeyLayoutsTest test(serverRunning);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keylayouts.moc"
