#include "input/PadService.h"
#include "input/PadTestSupport.h"
#include "input/VirtualPad.h"
#include "ui/WindowScene.h"
#include "ui/WindowTestSupport.h"
#include "ui/form/KeyCaptureButton.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

namespace {

const PadUsbIds xboxPad{0x045e, 0x028e};
const PadUsbIds playStationPad{0x054c, 0x09cc};
const PadUsbIds nintendoPad{0x057e, 0x2009};

// Enough presses of one direction to cross the tallest page.
constexpr int pressLimit = 60;

// The window as the player gets it, driven by an SDL virtual pad. The process's one pad
// service outlives every scene; pads made after the scene go before it.
struct CouchScene {
    WindowScene scene;
    PadService* service = &PadService::instance();
    QTabWidget* tabs = nullptr;

    bool show(const QByteArray& file) {
        scene.load(file);
        scene.window.enablePadNavigation();
        scene.window.show();
        tabs = scene.window.findChild<QTabWidget*>();
        return tabs && QTest::qWaitForWindowActive(&scene.window) &&
               QTest::qWaitFor([this] { return service->isPolling(); }) &&
               waitForPolls(*service, 1);
    }
    bool knows(const VirtualPad& pad) const {
        return pad.isAttached() && QTest::qWaitFor([this, &pad] {
                   return findPad(*service, pad.instanceId()).isConnected();
               });
    }
    // A press and release, each seen by a poll of its own.
    bool press(VirtualPad& pad, SDL_GameControllerButton button) const {
        pad.setButton(button, true);
        const bool down = waitForPolls(*service, 2);
        pad.setButton(button, false);
        return down && waitForPolls(*service, 2);
    }
    bool pull(VirtualPad& pad, SDL_GameControllerAxis trigger) const {
        pad.setTrigger(trigger, 1);
        const bool pulled = waitForPolls(*service, 2);
        pad.setTrigger(trigger, 0);
        return pulled && waitForPolls(*service, 2);
    }
    // Walks the focus to `target` as a player does, down or up towards its row and then along
    // it; false when it never gets there.
    bool reach(VirtualPad& pad, QWidget* target) const {
        for (int presses = 0; presses < pressLimit; ++presses) {
            QWidget* focus = QApplication::focusWidget();
            if (focus == target)
                return true;
            if (!focus || !press(pad, directionTowards(focus, target)))
                return false;
        }
        return QApplication::focusWidget() == target;
    }
    static SDL_GameControllerButton directionTowards(QWidget* from, QWidget* to) {
        const QPoint start = from->mapToGlobal(from->rect().center());
        const QPoint end = to->mapToGlobal(to->rect().center());
        if (end.y() - start.y() > from->height() / 2)
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        if (start.y() - end.y() > from->height() / 2)
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        return end.x() < start.x() ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                                   : SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    }
    QLabel* hintBar() const { return scene.window.findChild<QLabel*>(QStringLiteral("padHints")); }
    QWidget* control(const QString& key) const { return scene.window.findChild<QWidget*>(key); }
    QWidget* currentPage() const {
        auto* page = tabs->currentWidget();
        auto* inner = qobject_cast<QTabWidget*>(page);
        return inner ? inner->currentWidget() : page;
    }
};

// Runs `answer` once a modal dialog is up, from inside the dialog's own loop: a timer looks
// for it until it is there.
void whenDialogOpens(std::function<void(QWidget*)> answer) {
    auto* lookout = new QTimer;
    lookout->setInterval(10);
    QObject::connect(lookout, &QTimer::timeout, [lookout, answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        lookout->stop();
        lookout->deleteLater();
        answer(dialog);
    });
    lookout->start();
}

const QByteArray startFile = QByteArrayLiteral("[display]\n"
                                               "aniso = 16\n"
                                               "\n"
                                               "[audio]\n"
                                               "audio = 1\n"
                                               "\n"
                                               "[input]\n"
                                               "pad_deadzone = 0.24\n");

} // namespace

// The whole window by an SDL virtual pad, with no mouse and no keyboard but for the key a
// key capture takes.
class PadNavigationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // First: SDL is not running yet.
    void padsWaitForTheFirstFrame();
    void everyTabAndControlByPad();
    void resetQuestionByPad();
    void hintsInThePadsOwnLabels_data();
    void hintsInThePadsOwnLabels();
    void secondPadWaitsWhileTheFirstIsInUse();
    void leftStickMovesAsTheDpadDoes();
    void textFieldOpensSteamsKeyboardInGameMode();
    void hintsTakeNoRoomFromThePages();
};

// Takes the steam: addresses the program asks the system to open, so no Steam is needed.
class SteamAddresses : public QObject {
    Q_OBJECT

public:
    SteamAddresses() { QDesktopServices::setUrlHandler(QStringLiteral("steam"), this, "open"); }
    ~SteamAddresses() override { QDesktopServices::unsetUrlHandler(QStringLiteral("steam")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& address) { opened.append(address); }
};

// Counts the frames a window has drawn.
class FrameCounter : public QObject {
public:
    int frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++frames;
        return QObject::eventFilter(watched, event);
    }
};

// Opening the pads takes longer than the window's first frame, so they wait for it.
void PadNavigationTest::padsWaitForTheFirstFrame() {
    QCOMPARE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), Uint32(0));
    CouchScene couch;
    FrameCounter counter;
    couch.scene.window.installEventFilter(&counter);
    int framesAtFirstPoll = -1;
    connect(couch.service, &PadService::pollingChanged, &counter, [&](bool polling) {
        if (polling && framesAtFirstPoll < 0)
            framesAtFirstPoll = counter.frames;
    });
    couch.scene.window.enablePadNavigation();
    QCoreApplication::processEvents();
    QVERIFY(!couch.service->isPolling());
    QVERIFY(couch.show(startFile));
    QVERIFY(framesAtFirstPoll > 0);
}

void PadNavigationTest::everyTabAndControlByPad() {
    CouchScene couch;
    QVERIFY(couch.show(startFile));
    VirtualPad pad("Couch pad", false, VirtualPad::Kind::GameController, xboxPad);
    QVERIFY(couch.knows(pad));
    QWidget* window = &couch.scene.window;

    // Every tab and sub-page by the shoulders and triggers, the focus following onto each.
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    QVERIFY(couch.hintBar()->isVisible());
    for (int tab = 1; tab <= couch.tabs->count(); ++tab) {
        QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
        QCOMPARE(couch.tabs->currentIndex(), tab % couch.tabs->count());
        QVERIFY(couch.currentPage()->isAncestorOf(QApplication::focusWidget()));
    }
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    QCOMPARE(couch.tabs->currentIndex(), couch.tabs->count() - 1);

    // A check box toggles.
    couch.tabs->setCurrentIndex(0);
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    auto* sound = qobject_cast<QCheckBox*>(couch.control(QStringLiteral("audio")));
    QVERIFY(sound && sound->isChecked());
    QVERIFY(couch.reach(pad, sound));
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_A));
    QVERIFY(!sound->isChecked());

    // Its help opens by Back and closes by the right face button.
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_BACK));
    QWidget* help = window->findChild<QWidget*>(QStringLiteral("helpPanel"));
    QVERIFY(help && help->isVisible());
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_B));
    QTRY_VERIFY(!window->findChild<QWidget*>(QStringLiteral("helpPanel")));

    // A drop-down steps by left and right, and opens and picks by the face button.
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    auto* filtering = qobject_cast<QComboBox*>(couch.control(QStringLiteral("aniso")));
    QVERIFY(filtering);
    QVERIFY(couch.reach(pad, filtering));
    QCOMPARE(filtering->currentData().toString(), QStringLiteral("16"));
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    QCOMPARE(filtering->currentData().toString(), QStringLiteral("8"));
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_A));
    QVERIFY(QApplication::activePopupWidget());
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP));
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_A));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(filtering->currentData().toString(), QStringLiteral("4"));

    // A key capture starts by the face button and is cancelled by the right one; the key itself
    // comes from the keyboard.
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    auto* controls = qobject_cast<QTabWidget*>(couch.tabs->currentWidget());
    QVERIFY(controls);
    QCOMPARE(controls->currentIndex(), 0);
    QVERIFY(couch.pull(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    QCOMPARE(controls->currentIndex(), 1);
    QVERIFY(couch.pull(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    QCOMPARE(controls->currentIndex(), 0);
    KeyCaptureButton* capture = nullptr;
    for (int presses = 0; presses < pressLimit && !capture; ++presses) {
        capture = qobject_cast<KeyCaptureButton*>(QApplication::focusWidget());
        if (!capture)
            QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    }
    QVERIFY(capture);
    const QString bindingKey = capture->objectName();
    const QString boundBefore = capture->binding();
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_A));
    QVERIFY(capture->isCapturing());
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_B));
    QVERIFY(!capture->isCapturing());
    QCOMPARE(capture->binding(), boundBefore);
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_A));
    QVERIFY(capture->isCapturing());
    QTest::keyClick(capture, Qt::Key_F9);
    QCOMPARE(capture->binding(), QStringLiteral("F9"));
    QVERIFY(!couch.hintBar()->isVisible());

    // A slider steps by left and right.
    QVERIFY(couch.pull(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    QCOMPARE(controls->currentIndex(), 1);
    QWidget* deadZoneField = couch.control(QStringLiteral("pad_deadzone"));
    auto* deadZone = deadZoneField ? deadZoneField->findChild<QAbstractSlider*>() : nullptr;
    QVERIFY(deadZone);
    QVERIFY(couch.reach(pad, deadZone));
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    QCOMPARE(deadZone->value(), 25);

    // Start saves.
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_START));
    QVERIFY(!couch.scene.window.session().isDirty());
    const QString path = couch.scene.window.session().path();
    // What the pad changed, with the dead zone it was left at.
    const auto savedWith = [&](const char* deadZoneValue) {
        return QByteArray("[display]\n"
                          "aniso = 4\n"
                          "\n"
                          "[audio]\n"
                          "audio = 0\n"
                          "\n"
                          "[input]\n"
                          "pad_deadzone = ") +
               deadZoneValue + "\n" + bindingKey.toLatin1() + " = F9\n";
    };
    QCOMPARE(readBytes(path), savedWith("0.25"));

    // The close question: the right face button is its Cancel, the bottom one its default, Save.
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    QVERIFY(couch.scene.window.session().isDirty());
    whenDialogOpens([&](QWidget* dialog) {
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }) ||
            !couch.press(pad, SDL_CONTROLLER_BUTTON_B))
            dialog->close();
    });
    QVERIFY(!couch.scene.window.close());
    QVERIFY(couch.scene.window.isVisible());
    bool focusOnSave = false;
    whenDialogOpens([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        focusOnSave = box && QTest::qWaitFor([box] {
                          return QApplication::focusWidget() == box->button(QMessageBox::Save);
                      });
        if (!focusOnSave || !couch.press(pad, SDL_CONTROLLER_BUTTON_A))
            dialog->close();
    });
    QVERIFY(couch.scene.window.close());
    QVERIFY(focusOnSave);
    QCOMPARE(readBytes(path), savedWith("0.26"));
}

// A question of the window by pad: its buttons have the focus, and the right face button is No.
void PadNavigationTest::resetQuestionByPad() {
    CouchScene couch;
    QVERIFY(couch.show(startFile));
    VirtualPad pad("Couch pad", false);
    QVERIFY(couch.knows(pad));
    auto* sound = qobject_cast<QCheckBox*>(couch.control(QStringLiteral("audio")));
    QVERIFY(sound);
    sound->setChecked(false);
    auto* reset = couch.scene.window.findChild<QWidget*>(QStringLiteral("resetToDefaults"));
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    QVERIFY(couch.reach(pad, reset));

    bool focusInQuestion = false;
    whenDialogOpens([&](QWidget* dialog) {
        focusInQuestion = QTest::qWaitFor([dialog] {
            return qobject_cast<QAbstractButton*>(QApplication::focusWidget()) &&
                   dialog->isAncestorOf(QApplication::focusWidget());
        });
        if (!focusInQuestion || !couch.press(pad, SDL_CONTROLLER_BUTTON_B))
            dialog->close();
    });
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_A));
    QVERIFY(focusInQuestion);
    QVERIFY(!sound->isChecked());
}

void PadNavigationTest::hintsInThePadsOwnLabels_data() {
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<QString>("save");
    QTest::newRow("Xbox") << int(xboxPad.vendor) << int(xboxPad.product)
                          << QStringLiteral("<b>A</b>&nbsp;Toggle")
                          << QStringLiteral("<b>LB/RB</b>&nbsp;Tabs")
                          << QStringLiteral("<b>Menu</b>&nbsp;Save");
    QTest::newRow("PlayStation") << int(playStationPad.vendor) << int(playStationPad.product)
                                 << QStringLiteral("<b>Cross</b>&nbsp;Toggle")
                                 << QStringLiteral("<b>L1/R1</b>&nbsp;Tabs")
                                 << QStringLiteral("<b>Options</b>&nbsp;Save");
    QTest::newRow("Nintendo") << int(nintendoPad.vendor) << int(nintendoPad.product)
                              << QStringLiteral("<b>B</b>&nbsp;Toggle")
                              << QStringLiteral("<b>L/R</b>&nbsp;Tabs")
                              << QStringLiteral("<b>Plus</b>&nbsp;Save");
}

// The bar names the buttons as the connected pad prints them, and goes when the mouse is used.
void PadNavigationTest::hintsInThePadsOwnLabels() {
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(QString, toggle);
    QFETCH(QString, tabs);
    QFETCH(QString, save);
    CouchScene couch;
    QVERIFY(couch.show(startFile));
    VirtualPad pad("Labelled pad", false, VirtualPad::Kind::GameController,
                   {Uint16(vendor), Uint16(product)});
    QVERIFY(couch.knows(pad));
    QVERIFY(!couch.hintBar()->isVisible());

    couch.tabs->setCurrentIndex(1);
    auto* sound = couch.control(QStringLiteral("audio"));
    QVERIFY(couch.reach(pad, sound));
    QVERIFY(couch.hintBar()->isVisible());
    const QString hints = couch.hintBar()->text();
    QVERIFY2(hints.contains(toggle), qPrintable(hints));
    QVERIFY2(hints.contains(tabs), qPrintable(hints));
    QVERIFY2(hints.contains(save), qPrintable(hints));

    QTest::mouseClick(couch.tabs->tabBar(), Qt::LeftButton);
    QVERIFY(!couch.hintBar()->isVisible());
}

void PadNavigationTest::secondPadWaitsWhileTheFirstIsInUse() {
    CouchScene couch;
    QVERIFY(couch.show(startFile));
    VirtualPad first("First pad", false);
    VirtualPad second("Second pad", false);
    QVERIFY(couch.knows(first) && couch.knows(second));
    QVERIFY(couch.press(first, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    QCOMPARE(couch.tabs->currentIndex(), 1);
    QVERIFY(couch.press(second, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    QCOMPARE(couch.tabs->currentIndex(), 1);
    QVERIFY(couch.press(first, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    QCOMPARE(couch.tabs->currentIndex(), 2);
}

void PadNavigationTest::leftStickMovesAsTheDpadDoes() {
    CouchScene couch;
    QVERIFY(couch.show(startFile));
    VirtualPad pad("Stick pad", false);
    QVERIFY(couch.knows(pad));
    couch.tabs->setCurrentIndex(1);
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    QWidget* first = QApplication::focusWidget();
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    QWidget* second = QApplication::focusWidget();
    QVERIFY(second != first);
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP));
    QCOMPARE(QApplication::focusWidget(), first);

    pad.setStick(SDL_CONTROLLER_AXIS_LEFTY, 1);
    QVERIFY(waitForPolls(*couch.service, 2));
    pad.setStick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    QVERIFY(waitForPolls(*couch.service, 2));
    QCOMPARE(QApplication::focusWidget(), second);
}

// With no keyboard at hand, a text field asks Steam for its on-screen keyboard; outside Game
// Mode the face button leaves a text field alone.
void PadNavigationTest::textFieldOpensSteamsKeyboardInGameMode() {
    SteamAddresses steam;
    CouchScene couch;
    QVERIFY(couch.show(startFile));
    VirtualPad pad("Couch pad", false);
    QVERIFY(couch.knows(pad));
    couch.tabs->setCurrentIndex(couch.tabs->count() - 1);
    QWidget* dataRow = couch.control(QStringLiteral("data"));
    auto* path = dataRow ? dataRow->findChild<QLineEdit*>() : nullptr;
    QVERIFY(path);
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    QVERIFY(couch.reach(pad, path));

    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_A));
    QVERIFY(steam.opened.isEmpty());

    qputenv("SteamDeck", "1");
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    QVERIFY(couch.reach(pad, path));
    QVERIFY(couch.hintBar()->text().contains(QStringLiteral("Keyboard")));
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_A));
    qunsetenv("SteamDeck");
    QCOMPARE(steam.opened, QList<QUrl>{QUrl(QStringLiteral("steam://open/keyboard"))});
    QCOMPARE(QApplication::focusWidget(), path);
}

// The hints share the status line: the pages keep their height, so none that fits a laptop's
// screen needs a scroll bar once a pad is in use.
void PadNavigationTest::hintsTakeNoRoomFromThePages() {
    CouchScene couch;
    QVERIFY(couch.show(startFile));
    VirtualPad pad("Couch pad", false);
    QVERIFY(couch.knows(pad));
    const int pagesHeight = couch.tabs->height();
    QVERIFY(!couch.hintBar()->isVisible());
    QVERIFY(couch.press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    QVERIFY(couch.hintBar()->isVisible());
    QTRY_COMPARE(couch.tabs->height(), pagesHeight);
    QVERIFY(couch.scene.window.statusBar()->isAncestorOf(couch.hintBar()));
}

QTEST_MAIN(PadNavigationTest)
#include "tst_padnavigation.moc"
