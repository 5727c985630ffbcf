/*
 * Drives the Controller page in a real window with SDL virtual pads and checks what the player
 * would see: status line, drawing, drop-downs, rumble test and title. PadPage loads a settings
 * text, shows the page and waits until the pad service has polled; a test then attaches or moves a
 * VirtualPad and waits for the service to carry the change to the page. The service and SDL are
 * shared by the whole process, so poll counts are compared with an earlier reading, except in the
 * first test, which needs both untouched.
 */
#include "input/PadRumble.h"
#include "input/PadService.h"
#include "input/PadTestSupport.h"
#include "input/VirtualPad.h"
#include "settings/Schema.h"
#include "ui/WindowScene.h"
#include "ui/controls/PadDrawing.h"
#include "ui/controls/PadPressButton.h"
#include "ui/controls/PadStatusLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

using Request = std::pair<quint16, quint16>;

const QString unsavedTitle = QStringLiteral("Pelltide Settings (unsaved changes)");
const QString savedTitle = QStringLiteral("Pelltide Settings");
const QString noPadText = QStringLiteral("No controller connected.");
const QString pressForA = QStringLiteral("Press a controller button for Face buttons, A");

// Hundredths of the drawing's size: the drawing works in fractions of its own scale.
constexpr double drawingTolerance = 0.01;

QLabel* padStatus(QWidget* page) {
    return page->findChild<QLabel*>(QStringLiteral("padStatus"));
}

PadDrawing* drawingOf(QWidget* page) {
    return page->findChild<PadDrawing*>(QStringLiteral("padDrawing"));
}

// The key names the setting's field, and the slider is looked for inside it. Gives null when
// either is absent, so callers verify the result.
QSlider* sliderOf(QWidget* page, const QString& key) {
    auto* field = page->findChild<QWidget*>(key);
    return field ? field->findChild<QSlider*>() : nullptr;
}

// The request expected for a strength: the same magnitude in both halves. It is worked out with
// rumbleMagnitude itself, so a comparison checks which percentage was used, not the conversion.
Request rumbleAt(int percent) {
    const quint16 magnitude = rumbleMagnitude(percent);
    return {magnitude, magnitude};
}

// The dead zone as a fraction of the stick's circle, as drawn.
double drawnDeadZone(const PadDrawing* drawing, PadDrawing::Side side) {
    // A ratio does not depend on the size the drawing is shown at: a dead zone of radius 12 in a
    // circle of radius 50 gives 0.24.
    const PadDrawing::StickView stick = drawing->stickView(side);
    return stick.deadZoneRadius / stick.radius;
}

// How far along its bar, from where it fills, a trigger's threshold line is drawn.
double drawnThreshold(const PadDrawing* drawing, PadDrawing::Side side) {
    // The two bars mirror each other: the left one is measured from its left edge, the right one
    // from its right edge. For a right bar from x 100 to 200 with its line at 105, the result is
    // (200 - 105) / 100 = 0.95.
    const PadDrawing::TriggerView trigger = drawing->triggerView(side);
    const qreal fromStart = side == PadDrawing::Side::Left
                                ? trigger.thresholdX - trigger.bar.left()
                                : trigger.bar.right() - trigger.thresholdX;
    return fromStart / trigger.bar.width();
}

bool isAbout(double value, double expected) {
    return std::abs(value - expected) < drawingTolerance;
}

// The tab widget that holds `page`: the Controls tab's own tabs, or the window's.
QTabWidget* tabsHolding(QWidget* page) {
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent. The page must have both ancestors; a grandparent of another type gives null.
    return qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
}

// The Controller page on screen in a real window over a loaded file, as the player gets it,
// with SDL started by the page. The process's one pad service outlives every scene; pads
// declared after the scene go before it.
struct PadPage {
    WindowScene scene;
    // Null until show() has found the page.
    QWidget* page = nullptr;
    PadService* service = &PadService::instance();

    // Loads the settings and opens the page, then waits for a poll made after the call. The count
    // is read first because the service carries it over from earlier tests, so a bare check for
    // more than zero could pass without a new poll. False means no page or no poll within
    // qWaitFor's timeout.
    bool show(const QByteArray& file = QByteArrayLiteral("[input]\n")) {
        const int pollsBefore = service->pollCount();
        scene.load(file);
        page = scene.showControlsPage(QStringLiteral("controllerPage"));
        return page &&
               QTest::qWaitFor([this, pollsBefore] { return service->pollCount() > pollsBefore; });
    }
    // Waits until the service reports this very pad, matched by instance id, so another connected
    // controller cannot satisfy it. A pad that failed to attach gives false at once, without the
    // wait.
    bool knows(const VirtualPad& pad) const {
        return pad.isAttached() && QTest::qWaitFor([this, &pad] {
                   return findPad(*service, pad.instanceId()).isConnected();
               });
    }
};

} // namespace

// Lets PadUsbIds travel in a QVariant, which a test data column requires. It has to stand at
// global scope, ahead of the column's use.
Q_DECLARE_METATYPE(PadUsbIds)

// The Controller page with the player's controllers, stood in for by SDL's virtual ones.
// Controllers of the test machine may be connected too: checks that depend on there being
// none skip when there are.
class ControllerPadsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Must stay the first test. Qt Test runs the slots in the order they are declared, and this
    // one expects SDL's controller part not yet started and a poll count of 0, neither of which
    // holds after another test has shown the page.
    void serviceStartsWithThePageNotTheWindow();
    void statusFollowsAttachAndDetach();
    void longPadNameKeepsThePageWidth();
    void pressSelectsTheButtonAndMarksTheWindow_data();
    void pressSelectsTheButtonAndMarksTheWindow();
    void drawingFollowsTheSlidersAndTheSwitch();
    void drawingFollowsTheFileThePadAndReset();
    void testRumbleAtTheStrengthOnlyWhileSwitchedOn();
    void nothingPolledWhileOffScreen_data();
    void nothingPolledWhileOffScreen();
    void mappingFileOfTheUserFolder();
    void dropDownsNameTheButtonsOfThePadInUse_data();
    void dropDownsNameTheButtonsOfThePadInUse();
};

// The first frame never waits for SDL: it starts when the page is first on screen.
void ControllerPadsTest::serviceStartsWithThePageNotTheWindow() {
    QCOMPARE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), Uint32(0));
    PadPage pads;
    PadService* service = pads.service;
    pads.scene.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pads.scene.window));
    // Lets events already queued by showing the window run, so a start of the service posted there
    // would be caught by the checks below.
    QCoreApplication::processEvents();
    QVERIFY(!service->isPolling());
    QCOMPARE(service->pollCount(), 0);
    QCOMPARE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), Uint32(0));

    QVERIFY(pads.show());
    QVERIFY(service->isPolling());
    QVERIFY(SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0);
}

void ControllerPadsTest::statusFollowsAttachAndDetach() {
    PadPage pads;
    QVERIFY(pads.show());
    if (!pads.service->padNames().isEmpty())
        QSKIP("A real controller is connected to this machine.");
    QLabel* status = padStatus(pads.page);
    QVERIFY(status);
    auto* press = namedWidget<PadPressButton>(pads.page, pressForA);
    QVERIFY(press);
    QPushButton* rumbleTest = pads.page->findChild<QPushButton*>(QStringLiteral("testRumble"));
    QVERIFY(rumbleTest);
    QCOMPARE(status->text(), noPadText);
    QVERIFY(!press->isEnabled());
    QVERIFY(!rumbleTest->isEnabled());

    auto first = std::make_unique<VirtualPad>("First Page Pad");
    QTRY_COMPARE(status->text(), QStringLiteral("Connected: First Page Pad"));
    // Checked without a further wait: by the time the status line names the pad, the buttons must
    // have been updated too.
    QVERIFY(press->isEnabled());
    QVERIFY(rumbleTest->isEnabled());
    // This pad is made without rumble. Once it is the only one left, the press button stays
    // enabled but the rumble test does not.
    VirtualPad second("Second Page Pad", false);
    QTRY_COMPARE(status->text(), QStringLiteral("Connected: First Page Pad, Second Page Pad"));

    // Destroying the virtual pad unplugs it; it is held by pointer so that this can happen in the
    // middle of the test.
    first.reset();
    QTRY_COMPARE(status->text(), QStringLiteral("Connected: Second Page Pad"));
    QVERIFY(press->isEnabled());
    QVERIFY(!rumbleTest->isEnabled());
    second.detach();
    QTRY_COMPARE(status->text(), noPadText);
    QVERIFY(!press->isEnabled());
}

// A controller's long name is cut short on the status line, whole in its tool tip, and the page
// keeps its width: no sideways scroll bar, neither while it is connected nor after.
void ControllerPadsTest::longPadNameKeepsThePageWidth() {
    PadPage pads;
    QVERIFY(pads.show());
    if (!pads.service->padNames().isEmpty())
        QSKIP("A real controller is connected to this machine.");
    auto* status = qobject_cast<PadStatusLabel*>(padStatus(pads.page));
    QVERIFY(status);
    QScrollArea* area = nullptr;
    // Climbs from the label through its parents to the nearest scroll area, and ends with null if
    // there is none.
    for (QWidget* widget = status; widget && !area; widget = widget->parentWidget())
        area = qobject_cast<QScrollArea*>(widget);
    QVERIFY(area);
    // The width the contents insist on, taken with no pad connected. If a long name raised it, the
    // contents could outgrow the view and bring up the sideways scroll bar.
    const int pageWidth = area->widget()->minimumSizeHint().width();
    QVERIFY(!area->horizontalScrollBar()->isVisible());

    const QString whole =
        QStringLiteral("Connected: 8BitDo Ultimate 2.4G Wireless Controller for PC");
    auto pad = std::make_unique<VirtualPad>("8BitDo Ultimate 2.4G Wireless Controller for PC");
    QTRY_COMPARE(status->text(), whole);
    QCOMPARE(area->widget()->minimumSizeHint().width(), pageWidth);
    // Layout changes are delivered as posted events, so they are run before the scroll bar is
    // looked at.
    QCoreApplication::processEvents();
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    // Whether the name is cut depends on the fonts and widths of the machine, so the tool tip is
    // only required when the shown text differs from the whole.
    if (status->shownText() != whole)
        QCOMPARE(status->toolTip(), whole);

    pad.reset();
    QTRY_COMPARE(status->text(), noPadText);
    QCoreApplication::processEvents();
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QCOMPARE(status->toolTip(), QString());
}

void ControllerPadsTest::pressSelectsTheButtonAndMarksTheWindow_data() {
    // The first column chooses between the trigger and the button; the second is the name that
    // must end up stored for pad_a.
    QTest::addColumn<bool>("trigger");
    QTest::addColumn<QString>("name");
    QTest::newRow("a button") << false << QStringLiteral("x");
    // The page's trigger point, not the game's default, decides what counts as a pull.
    QTest::newRow("a trigger past the page's trigger point")
        << true << QStringLiteral("righttrigger");
}

void ControllerPadsTest::pressSelectsTheButtonAndMarksTheWindow() {
    QFETCH(bool, trigger);
    QFETCH(QString, name);
    PadPage pads;
    QVERIFY(pads.show(inputSection("pad_trigger_threshold = 0.5\n")));
    VirtualPad pad("Press Page Pad");
    QVERIFY(pads.knows(pad));
    auto* press = namedWidget<PadPressButton>(pads.page, pressForA);
    QVERIFY(press);
    // A click on a disabled button does nothing, so the test waits until the page, too, has taken
    // in the pad.
    QTRY_VERIFY(press->isEnabled());
    QCOMPARE(pads.scene.window.windowTitle(), savedTitle);

    QTest::mouseClick(press, Qt::LeftButton);
    QVERIFY(press->isWaiting());
    if (trigger) {
        // With the trigger point at 0.5, a pull of 0.4 must leave the button waiting and 0.6 must
        // end the wait. 0.6 is also short of 0.95, the point drawn when the settings do not name
        // one, so it counts only if the loaded value is used.
        pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4);
        // Gives the service time to read the pull. Without these polls the next check would pass
        // simply because nothing had been read yet.
        QVERIFY(waitForPolls(*pads.service, 3));
        QVERIFY(press->isWaiting());
        pad.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.6);
    } else {
        pad.setButton(SDL_CONTROLLER_BUTTON_X, true);
    }
    QTRY_VERIFY(!press->isWaiting());

    QCOMPARE(pads.scene.window.session().value(QStringLiteral("pad_a")), name);
    QCOMPARE(pads.scene.window.windowTitle(), unsavedTitle);
    // The line break is part of the text looked for, so a longer name that merely begins with the
    // expected one does not match.
    QVERIFY(pads.scene.saved().contains(QStringLiteral("pad_a = %1\n").arg(name).toUtf8()));
}

void ControllerPadsTest::drawingFollowsTheSlidersAndTheSwitch() {
    PadPage pads;
    QVERIFY(pads.show());
    PadDrawing* drawing = drawingOf(pads.page);
    QVERIFY(drawing);
    QVERIFY(drawing->isVisible());
    // The loaded section is empty, so these are the default values: dead zone 0.24, trigger point
    // 0.95, and the control stick on the left.
    QVERIFY(isAbout(drawnDeadZone(drawing, PadDrawing::Side::Left), 0.24));
    QVERIFY(isAbout(drawnThreshold(drawing, PadDrawing::Side::Right), 0.95));
    QVERIFY(drawing->stickView(PadDrawing::Side::Left).isControlStick);

    QSlider* deadZone = sliderOf(pads.page, QStringLiteral("pad_deadzone"));
    QSlider* triggerPoint = sliderOf(pads.page, QStringLiteral("pad_trigger_threshold"));
    QVERIFY(deadZone && triggerPoint);
    // The sliders count in hundredths, so 60 is drawn as 0.6. One dead zone serves both sticks and
    // one trigger point both triggers, hence the checks on each side. There is no wait: the
    // drawing must follow within the call.
    deadZone->setValue(60);
    QVERIFY(isAbout(drawnDeadZone(drawing, PadDrawing::Side::Left), 0.6));
    QVERIFY(isAbout(drawnDeadZone(drawing, PadDrawing::Side::Right), 0.6));
    triggerPoint->setValue(30);
    QVERIFY(isAbout(drawnThreshold(drawing, PadDrawing::Side::Left), 0.3));
    QVERIFY(isAbout(drawnThreshold(drawing, PadDrawing::Side::Right), 0.3));

    auto* swapSticks = pads.page->findChild<QCheckBox*>(QStringLiteral("pad_swap_sticks"));
    QVERIFY(swapSticks);
    QTest::mouseClick(swapSticks, Qt::LeftButton);
    QVERIFY(!drawing->stickView(PadDrawing::Side::Left).isControlStick);
    QVERIFY(drawing->stickView(PadDrawing::Side::Right).isControlStick);
    QCOMPARE(pads.scene.window.windowTitle(), unsavedTitle);
}

// Loading and Reset Controller go through the controls, and so reach the drawing: the bindings
// it lights, the dead zone a stick is measured against, the trigger point and the swap.
void ControllerPadsTest::drawingFollowsTheFileThePadAndReset() {
    PadPage pads;
    // Each value differs from its default, so a drawing that missed the load would fail the checks
    // below.
    QVERIFY(pads.show(inputSection("pad_a = y\n"
                                   "pad_deadzone = 0.5\n"
                                   "pad_trigger_threshold = 0.3\n"
                                   "pad_swap_sticks = 1\n")));
    PadDrawing* drawing = drawingOf(pads.page);
    QVERIFY(drawing);
    QVERIFY(isAbout(drawnDeadZone(drawing, PadDrawing::Side::Left), 0.5));
    QVERIFY(isAbout(drawnThreshold(drawing, PadDrawing::Side::Left), 0.3));
    QVERIFY(drawing->stickView(PadDrawing::Side::Right).isControlStick);

    VirtualPad pad("Drawing Page Pad");
    QVERIFY(pads.knows(pad));
    if (pads.service->padNames().size() > 1)
        QSKIP("A real controller is connected to this machine; it may be the one drawn.");
    // Y lights pad_a because the loaded text binds pad_a to y. After the reset the same held
    // button must light pad_y instead.
    pad.setButton(SDL_CONTROLLER_BUTTON_Y, true);
    // 0.4 lies between the two dead zones: inside the loaded 0.5, outside the default 0.24. The
    // stick stays put, so only the reset can change the answer.
    pad.setStick(SDL_CONTROLLER_AXIS_LEFTX, 0.4);
    QTRY_VERIFY(drawing->isLit(QStringLiteral("pad_a")));
    QVERIFY(drawing->stickView(PadDrawing::Side::Left).insideDeadZone);

    QPushButton* reset = pads.page->findChild<QPushButton*>(QStringLiteral("resetController"));
    QVERIFY(reset);
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY(!drawing->isLit(QStringLiteral("pad_a")));
    QVERIFY(drawing->isLit(QStringLiteral("pad_y")));
    QVERIFY(!drawing->stickView(PadDrawing::Side::Left).insideDeadZone);
    QVERIFY(isAbout(drawnThreshold(drawing, PadDrawing::Side::Left), 0.95));
    QVERIFY(drawing->stickView(PadDrawing::Side::Left).isControlStick);
}

void ControllerPadsTest::testRumbleAtTheStrengthOnlyWhileSwitchedOn() {
    PadPage pads;
    QVERIFY(pads.show(inputSection("pad_rumble_strength = 40\n")));
    VirtualPad pad("Rumble Page Pad");
    QVERIFY(pads.knows(pad));
    QPushButton* rumbleTest = pads.page->findChild<QPushButton*>(QStringLiteral("testRumble"));
    QVERIFY(rumbleTest);
    QTRY_VERIFY(rumbleTest->isEnabled());

    QTest::mouseClick(rumbleTest, Qt::LeftButton);
    // Compares the newest request the pad has recorded, with no wait after the click.
    QCOMPARE(pad.rumbleRequests.last(), rumbleAt(40));
    QSlider* strength = sliderOf(pads.page, QStringLiteral("pad_rumble_strength"));
    QVERIFY(strength);
    // Nothing is saved in between, so the test button has to use the strength the slider shows
    // now.
    strength->setValue(70);
    QTest::mouseClick(rumbleTest, Qt::LeftButton);
    QCOMPARE(pad.rumbleRequests.last(), rumbleAt(70));

    auto* rumble = pads.page->findChild<QCheckBox*>(QStringLiteral("pad_rumble"));
    QVERIFY(rumble);
    // The loaded text does not set pad_rumble, so the box starts at its default, on, and this
    // click switches it off.
    QTest::mouseClick(rumble, Qt::LeftButton);
    QVERIFY(!rumbleTest->isEnabled());
    QCOMPARE(rumbleTest->toolTip(), QStringLiteral("Rumble is switched off."));

    QPushButton* reset = pads.page->findChild<QPushButton*>(QStringLiteral("resetController"));
    QVERIFY(reset);
    // Has to bring back both defaults: rumble on, which enables the button again, and strength 100
    // in place of 70.
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY(rumbleTest->isEnabled());
    QTest::mouseClick(rumbleTest, Qt::LeftButton);
    QCOMPARE(pad.rumbleRequests.last(), rumbleAt(100));
}

void ControllerPadsTest::nothingPolledWhileOffScreen_data() {
    // Names the way the page leaves the screen; the test also uses it to choose the way back.
    QTest::addColumn<QString>("how");
    QTest::newRow("the Keyboard page in front") << QStringLiteral("keyboard");
    QTest::newRow("another tab of the window in front") << QStringLiteral("display");
    QTest::newRow("the window minimised") << QStringLiteral("minimised");
    // A page brought forward gets a show event, minimised or not.
    QTest::newRow("the window minimised, the page brought forward meanwhile")
        << QStringLiteral("minimised, page forward");
    QTest::newRow("the window hidden") << QStringLiteral("hidden");
}

void ControllerPadsTest::nothingPolledWhileOffScreen() {
    QFETCH(QString, how);
    PadPage pads;
    QVERIFY(pads.show());
    MainWindow& window = pads.scene.window;
    QTabWidget* controls = window.findChild<QTabWidget*>(QStringLiteral("controlsTabs"));
    QVERIFY(controls);
    QTabWidget* top = tabsHolding(controls);
    QVERIFY(top);

    // Index 0 of the inner tabs is the Keyboard page and index 1 the Controller page; index 0 of
    // the window's tabs is a tab other than Controls. The prefix test takes in both minimised
    // rows.
    if (how == QLatin1String("keyboard"))
        controls->setCurrentIndex(0);
    else if (how == QLatin1String("display"))
        top->setCurrentIndex(0);
    else if (how.startsWith(QLatin1String("minimised")))
        window.showMinimized();
    else
        window.hide();
    QTRY_VERIFY(!pads.service->isPolling());
    if (how.endsWith(QLatin1String("page forward"))) {
        // Turning to the other page and back sends the Controller page a show event while the
        // window is still minimised. That alone must not start polling.
        controls->setCurrentIndex(0);
        controls->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(!pads.service->isPolling());
    }
    // Checks the count as well as the flag. qWait keeps the event loop running, so a timer left
    // active could still poll during these 100 ms and would be noticed.
    const int polls = pads.service->pollCount();
    QTest::qWait(100);
    QCOMPARE(pads.service->pollCount(), polls);

    if (how == QLatin1String("keyboard"))
        controls->setCurrentIndex(1);
    else if (how == QLatin1String("display"))
        top->setCurrentWidget(controls);
    else
        window.showNormal();
    QTRY_VERIFY(pads.service->isPolling());
    QVERIFY(waitForPolls(*pads.service, 1));
}

// The community mapping file in the user folder the INI file names makes a joystick SDL does
// not know a controller, under the file's name for it.
void ControllerPadsTest::mappingFileOfTheUserFolder() {
    // The joystick is attached before the page is shown, so SDL's joystick part has to be running
    // by then, whichever tests ran earlier. SDL counts these starts, and the call at the end gives
    // back just this one.
    QVERIFY(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0);
    {
        // The inner block ends the joystick, the window and then the folder, in that order, before
        // the joystick part is given back.
        QTemporaryDir userFolder;
        QVERIFY(userFolder.isValid());
        PadPage pads;
        VirtualPad joystick("Unmapped Page Stick", false, VirtualPad::Kind::PlainJoystick);
        QVERIFY(joystick.isAttached());
        QFile mappings(userFolder.filePath(QStringLiteral("gamecontrollerdb.txt")));
        QVERIFY(mappings.open(QIODevice::WriteOnly));
        // One line in SDL's mapping format: the joystick's GUID, the name to show, then which raw
        // button or axis serves as which control. SDL skips a line whose platform is not the
        // running one, so that field is filled in from SDL itself.
        mappings.write(
            QStringLiteral("%1,Pad Mapped In The User Folder,a:b0,b:b1,leftx:a0,lefty:a1,"
                           "platform:%2,\n")
                .arg(joystick.mappingGuid(), QString::fromLatin1(SDL_GetPlatform()))
                .toUtf8());
        // Writes out what is still buffered, so the mapping is on disk before the page makes the
        // service start with this folder.
        mappings.close();

        QVERIFY(pads.show("[paths]\nUSER_DIR = " + userFolder.path().toUtf8() + "\n"));
        QTRY_VERIFY(
            padStatus(pads.page)->text().contains(QStringLiteral("Pad Mapped In The User Folder")));
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void ControllerPadsTest::dropDownsNameTheButtonsOfThePadInUse_data() {
    QTest::addColumn<PadUsbIds>("make");
    // The texts stand in the order of the keys listed in the test: pad_a, pad_z, pad_l,
    // pad_dpad_up.
    QTest::addColumn<QStringList>("shown");

    // A, Z, L and the D-pad's Up, bound by default to SDL's a, rightshoulder, lefttrigger, dpup.
    QTest::newRow("Xbox One") << PadUsbIds{0x045e, 0x02ea}
                              << QStringList{"A", "RB", "LT", "D-pad up"};
    QTest::newRow("PlayStation 4")
        << PadUsbIds{0x054c, 0x09cc} << QStringList{"Cross", "R1", "L2", "D-pad up"};
    // Nintendo prints B on the bottom face button.
    QTest::newRow("Switch Pro") << PadUsbIds{0x057e, 0x2009}
                                << QStringList{"B", "R", "ZL", "D-pad up"};
}

// SDL tells the make of the controller in use; the drop-downs then name its buttons as it prints
// them, and by their places again once it is gone. The file keeps SDL's names throughout.
void ControllerPadsTest::dropDownsNameTheButtonsOfThePadInUse() {
    QFETCH(PadUsbIds, make);
    QFETCH(QStringList, shown);

    PadPage pads;
    QVERIFY(pads.show());
    if (!pads.service->padNames().isEmpty())
        QSKIP("A real controller is connected to this machine; it may be the one in use.");
    const QStringList keys{"pad_a", "pad_z", "pad_l", "pad_dpad_up"};
    // Reads the text each drop-down shows, not the stored value. Here the key names the combo box
    // itself.
    const auto shownNow = [&pads, &keys] {
        QStringList texts;
        for (const QString& key : keys)
            texts.append(pads.page->findChild<QComboBox*>(key)->currentText());
        return texts;
    };
    const QStringList generic{"A (bottom)", "Right shoulder", "Left trigger", "D-pad up"};
    QCOMPARE(shownNow(), generic);

    auto pad =
        std::make_unique<VirtualPad>("Labelled Pad", true, VirtualPad::Kind::GameController, make);
    QVERIFY(pads.knows(*pad));
    QTRY_COMPARE(shownNow(), shown);
    // Renaming the entries must not count as an edit: the stored value stays SDL's a, and the
    // title shows no unsaved changes.
    QCOMPARE(pads.scene.window.session().value(QStringLiteral("pad_a")), QStringLiteral("a"));
    QCOMPARE(pads.scene.window.windowTitle(), savedTitle);

    pad.reset();
    QTRY_COMPARE(shownNow(), generic);
}

QTEST_MAIN(ControllerPadsTest)
#include "tst_controllerpads.moc"
