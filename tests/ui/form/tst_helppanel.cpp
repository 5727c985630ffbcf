/*
 * Follows a help panel from the click on an InfoButton to the ways it closes. The panel is a child
 * frame of the button's window, named helpPanel, that shows the brief text until its link swaps in
 * the full one. A press elsewhere, Escape or a resize of the window closes it, and one panel at
 * most is open. The tests find it through openPanel(), which first lets closed panels be deleted,
 * and compare positions in window coordinates.
 */
#include "settings/HelpText.h"
#include "ui/form/HelpPanel.h"
#include "ui/form/InfoButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QtTest>

namespace {

// The href has to equal technicalLink, or following the link from the keyboard would not bring up
// the full text.
const QString briefHtml = QStringLiteral(
    "<p>Caps the frame rate.</p><p><a href='pelltide:technical'>Technical details</a></p>");
// Several paragraphs make this text clearly taller than the brief one, which
// technicalDetailsShowFullHelp relies on.
const QString fullHtml =
    QStringLiteral("<p>Caps the frame rate.</p><p>Frame rate cap in Hz, or 0 for unlimited.</p>"
                   "<p>Second paragraph.</p><p>Third paragraph.</p><p>Fourth paragraph.</p>");

// A window that counts the Escape presses that reach it.
class Window : public QWidget {
public:
    // Counts presses that arrive at the window itself, so an Escape used up by the panel leaves it
    // unchanged.
    int escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            ++escapes;
        QWidget::keyPressEvent(event);
    }
};

// A window with an info button inside a nested container, so positions have to be mapped
// into the window, and a check box to click elsewhere.
struct Scene {
    Window window;
    QWidget* content = new QWidget(&window);
    InfoButton* button = new InfoButton(briefHtml, fullHtml, content);
    QCheckBox* checkBox = new QCheckBox(QStringLiteral("Play music"), content);

    Scene(QSize windowSize, QPoint buttonInWindow) {
        window.resize(windowSize);
        content->setGeometry(20, 30, windowSize.width() - 20, windowSize.height() - 30);
        button->resize(button->sizeHint());
        // Tests give the position in the window, while move() wants it in the container, which
        // starts at (20, 30). A button meant for (100, 100) is moved to (80, 70).
        button->move(buttonInWindow - content->pos());
        checkBox->move(10, 10);
        checkBox->adjustSize();
    }

    bool show() {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    QRect buttonRect() const { return {button->mapTo(&window, QPoint(0, 0)), button->size()}; }
};

// The open panel once closed panels have really gone; fails the test if two are open.
QFrame* openPanel(QWidget& window) {
    // A widget closed with deleteLater() stays a child until this event is handled, so without the
    // call a closed panel could still be found. Pointers to a closed panel must not be used
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Direct children alone count, so a panel parented to the inner container would not be found.
    const QList<QFrame*> panels =
        window.findChildren<QFrame*>(QStringLiteral("helpPanel"), Qt::FindDirectChildrenOnly);
    // QVERIFY returns without a value and so cannot be used in a function that returns a pointer;
    // qFatal ends the whole run instead.
    if (panels.size() > 1)
        qFatal("%lld help panels are open", static_cast<long long>(panels.size()));
    return panels.isEmpty() ? nullptr : panels.first();
}

QLabel* panelLabel(QFrame* panel) {
    return panel->findChild<QLabel*>();
}

} // namespace

class HelpPanelTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void clickOpensBriefHelp();
    void labelWidthFollowsWindow_data();
    void labelWidthFollowsWindow();
    void opensBelowTheButton();
    void staysInsideTheWindow_data();
    void staysInsideTheWindow();
    void opensAboveNearTheBottom();
    void technicalDetailsShowFullHelp();
    void otherLinksDoNothing();
    void technicalDetailsReachedWithTabAndEnter();
    void oneAtATime();
    void clickElsewhereClosesAndActs_data();
    void clickElsewhereClosesAndActs();
    void clickInsideKeepsItOpen();
    void escapeIsConsumed_data();
    void escapeIsConsumed();
    void windowResizeCloses();
    void followsThePalette();
};

// Runs after each test and each data row, when the local scene and its window are already gone.
// closeHelpPanel() therefore has to cope with a panel that was destroyed along with its window.
void HelpPanelTest::cleanup() {
    closeHelpPanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void HelpPanelTest::clickOpensBriefHelp() {
    Scene scene({700, 500}, {100, 100});
    QVERIFY(scene.show());
    QVERIFY(!openPanel(scene.window));

    QTest::mouseClick(scene.button, Qt::LeftButton);
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    // The panel lies inside the window and is no popup of its own, which is why it has to be kept
    // within the window's edges.
    QVERIFY(!panel->isWindow());
    QCOMPARE(panelLabel(panel)->text(), briefHtml);
    // Raised over the window's content.
    QCOMPARE(scene.window.children().last(), panel);
}

void HelpPanelTest::labelWidthFollowsWindow_data() {
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("labelWidth");

    QTest::newRow("narrow window") << 300 << 280;
    // The label does not grow in step with the window: 300 pixels give 280, 500 give 420, and 1000
    // give 520, little more than half.
    QTest::newRow("medium window") << 500 << 420;
    QTest::newRow("wide window") << 1000 << 520;
}

void HelpPanelTest::labelWidthFollowsWindow() {
    QFETCH(int, windowWidth);
    QFETCH(int, labelWidth);

    Scene scene({windowWidth, 500}, {100, 60});
    QVERIFY(scene.show());
    // Makes sure the platform granted the width asked for, as the expected label width depends on
    // it.
    QCOMPARE(scene.window.width(), windowWidth);
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);
    QCOMPARE(panelLabel(panel)->width(), labelWidth);
}

// The panel hangs 4 pixels under the button, its right edge 8 pixels past the button's.
void HelpPanelTest::opensBelowTheButton() {
    Scene scene({1000, 600}, {700, 80});
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);

    const QRect button = scene.buttonRect();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A button 16 high at y
    // 80 ends in row 95, the first row below is 96, and the panel starts at 100. right() works the
    // same way.
    QCOMPARE(panel->y(), button.bottom() + 1 + 4);
    QCOMPARE(panel->x() + panel->width(), button.right() + 1 + 8);
}

void HelpPanelTest::staysInsideTheWindow_data() {
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("buttonX");
    // In this column and the next, -1 means that the edge is not checked in that row.
    QTest::addColumn<int>("panelLeft");
    QTest::addColumn<int>("panelRightMargin");

    // Wider than the panel: the right edge stays 8 pixels inside the window.
    QTest::newRow("button at the right edge") << 1000 << 980 << -1 << 8;
    // Narrower than the panel: the left edge wins.
    QTest::newRow("narrow window") << 300 << 150 << 8 << -1;
    // Lined up with the button's right edge, the panel would begin left of the window, so it is
    // pushed right until 8 pixels remain.
    QTest::newRow("button at the left edge") << 1000 << 21 << 8 << -1;
}

void HelpPanelTest::staysInsideTheWindow() {
    QFETCH(int, windowWidth);
    QFETCH(int, buttonX);
    QFETCH(int, panelLeft);
    QFETCH(int, panelRightMargin);

    Scene scene({windowWidth, 600}, {buttonX, 80});
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);

    if (panelLeft >= 0)
        QCOMPARE(panel->x(), panelLeft);
    if (panelRightMargin >= 0)
        QCOMPARE(windowWidth - (panel->x() + panel->width()), panelRightMargin);
    QCOMPARE(panel->y(), scene.buttonRect().bottom() + 1 + 4);
}

void HelpPanelTest::opensAboveNearTheBottom() {
    Scene scene({1000, 600}, {500, 570});
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);

    // y plus height is the first row below the panel, so exactly 4 rows stay free above the
    // button. With the button at 570 the panel ends at 566.
    QCOMPARE(panel->y() + panel->height(), scene.buttonRect().top() - 4);
}

// The full text is longer; the panel grows and is placed again, still above the button
// near the bottom, and at the top of the window when there is no room above either.
void HelpPanelTest::technicalDetailsShowFullHelp() {
    Scene scene({400, 220}, {200, 170});
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);
    const int briefHeight = panel->height();
    QCOMPARE(panel->y() + panel->height(), scene.buttonRect().top() - 4);

    // Emitting the label's signal stands in for a click on the link, whose place in the text
    // depends on the font.
    emit panelLabel(panel)->linkActivated(QString(technicalLink));
    // The text is swapped in the open panel; no second one is made.
    QVERIFY(openPanel(scene.window) == panel);
    QCOMPARE(panelLabel(panel)->text(), fullHtml);
    QVERIFY(panel->height() > briefHeight);
    // With the button at 170, a panel up to 158 high fits above it: 170 less the gap of 4 and the
    // margin of 8. Whether the full text stays below that depends on the font, so both outcomes
    // are covered.
    if (scene.buttonRect().top() - 4 - panel->height() >= 8)
        QCOMPARE(panel->y() + panel->height(), scene.buttonRect().top() - 4);
    else
        QCOMPARE(panel->y(), 8);
}

void HelpPanelTest::otherLinksDoNothing() {
    Scene scene({700, 500}, {100, 100});
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);
    // Kept to show that an unknown link does not even move or resize the panel.
    const QRect geometry = panel->geometry();

    emit panelLabel(panel)->linkActivated(QStringLiteral("https://example.com/"));
    // Begins with the known link and goes on, so the link has to be compared as a whole and not by
    // its beginning.
    emit panelLabel(panel)->linkActivated(QStringLiteral("pelltide:technical2"));
    QVERIFY(openPanel(scene.window) == panel);
    QCOMPARE(panelLabel(panel)->text(), briefHtml);
    QCOMPARE(panel->geometry(), geometry);
}

// Opened from the keyboard, the panel's link is the next stop of Tab and Enter follows it;
// Escape closes the panel and gives the focus back to the button.
void HelpPanelTest::technicalDetailsReachedWithTabAndEnter() {
    Scene scene({700, 500}, {100, 100});
    QVERIFY(scene.show());
    // Focus goes to a widget once its window is active, and the keys below are sent to the window
    // and passed on to whatever has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&scene.window));
    scene.button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_Return);
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panelLabel(panel));
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_Return);
    QCOMPARE(panelLabel(panel)->text(), fullHtml);

    QTest::keyClick(scene.window.windowHandle(), Qt::Key_Escape);
    QVERIFY(!openPanel(scene.window));
    QCOMPARE(QApplication::focusWidget(), scene.button);
}

void HelpPanelTest::oneAtATime() {
    Scene scene({700, 500}, {100, 100});
    // Its full text is empty and it sits directly in the window, not in the container.
    auto* other = new InfoButton(QStringLiteral("<p>Other</p>"), QString(), &scene.window);
    other->setGeometry(300, 300, 16, 16);
    QVERIFY(scene.show());

    QTest::mouseClick(scene.button, Qt::LeftButton);
    QVERIFY(openPanel(scene.window));
    QTest::mouseClick(other, Qt::LeftButton);
    // The press on the second button has closed the first panel before the click opens another;
    // openPanel() would end the run if both were there.
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);
    QCOMPARE(panelLabel(panel)->text(), QStringLiteral("<p>Other</p>"));

    // The same button again: its press closes the panel and its click opens a new one.
    QTest::mouseClick(other, Qt::LeftButton);
    QFrame* reopened = openPanel(scene.window);
    QVERIFY(reopened);
    QCOMPARE(panelLabel(reopened)->text(), QStringLiteral("<p>Other</p>"));
}

void HelpPanelTest::clickElsewhereClosesAndActs_data() {
    // A click sent to the window handle is routed to the widget under it, while one sent to the
    // check box skips that step. The panel has to notice both.
    QTest::addColumn<bool>("throughWindow");
    QTest::newRow("through the window") << true;
    QTest::newRow("straight to the check box") << false;
}

void HelpPanelTest::clickElsewhereClosesAndActs() {
    QFETCH(bool, throughWindow);

    Scene scene({700, 500}, {100, 100});
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QVERIFY(openPanel(scene.window));
    QVERIFY(!scene.checkBox->isChecked());

    if (throughWindow)
        QTest::mouseClick(scene.window.windowHandle(), Qt::LeftButton, {},
                          scene.checkBox->mapTo(&scene.window, QPoint(6, 6)));
    else
        QTest::mouseClick(scene.checkBox, Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(!openPanel(scene.window));
    // The click that closes the panel is not swallowed: the check box still toggles.
    QVERIFY(scene.checkBox->isChecked());
}

// Pressed through the window, as a real pointer is: the window sees the press first, then
// the widget under the pointer, and a press nobody takes travels up to the window.
void HelpPanelTest::clickInsideKeepsItOpen() {
    Scene scene({700, 500}, {100, 100});
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);

    QWindow* window = scene.window.windowHandle();
    const QPoint onText = panelLabel(panel)->mapTo(&scene.window, QPoint(5, 5));
    // 4 pixels from the left edge is beside the label, so the frame itself gets this press and not
    // the text.
    const QPoint onPadding = panel->mapTo(&scene.window, QPoint(4, panel->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, onText);
    QVERIFY(openPanel(scene.window) == panel);
    QTest::mouseClick(window, Qt::LeftButton, {}, onPadding);
    QVERIFY(openPanel(scene.window) == panel);

    // Close to the bottom right corner of the 700 by 500 window, clear of the panel.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(690, 490));
    QVERIFY(!openPanel(scene.window));
}

void HelpPanelTest::escapeIsConsumed_data() {
    QTest::addColumn<bool>("throughWindow");
    QTest::newRow("through the window") << true;
    QTest::newRow("straight to the window widget") << false;
}

void HelpPanelTest::escapeIsConsumed() {
    QFETCH(bool, throughWindow);

    Scene scene({700, 500}, {100, 100});
    QVERIFY(scene.show());
    const auto press = [&](Qt::Key key) {
        if (throughWindow)
            QTest::keyClick(scene.window.windowHandle(), key);
        else
            QTest::keyClick(&scene.window, key);
    };
    press(Qt::Key_Escape);
    // Without a panel, Escape reaches the window. This sets the count to 1, where it must stay
    // when the next Escape closes the panel.
    QCOMPARE(scene.window.escapes, 1);

    QTest::mouseClick(scene.button, Qt::LeftButton);
    QVERIFY(openPanel(scene.window));
    press(Qt::Key_Escape);
    QVERIFY(!openPanel(scene.window));
    QCOMPARE(scene.window.escapes, 1);

    // Other keys leave the panel open.
    QTest::mouseClick(scene.button, Qt::LeftButton);
    press(Qt::Key_A);
    QVERIFY(openPanel(scene.window));
}

void HelpPanelTest::windowResizeCloses() {
    Scene scene({700, 500}, {100, 100});
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);

    // Resizing something inside the window is not a window resize.
    scene.content->resize(scene.content->width() - 10, scene.content->height());
    QVERIFY(openPanel(scene.window) == panel);

    scene.window.resize(640, 480);
    // The resize may be reported to the window a little later, so the check is repeated until the
    // panel has gone.
    QTRY_VERIFY(!openPanel(scene.window));
}

void HelpPanelTest::followsThePalette() {
    Scene scene({700, 500}, {100, 100});
    QPalette dark = scene.window.palette();
    dark.setColor(QPalette::Base, QColor(30, 32, 36));
    dark.setColor(QPalette::Text, QColor(230, 231, 232));
    // Set before the panel is opened, since its colours come from the window's palette.
    scene.window.setPalette(dark);
    QVERIFY(scene.show());
    QTest::mouseClick(scene.button, Qt::LeftButton);
    QFrame* panel = openPanel(scene.window);
    QVERIFY(panel);

    // Background and text take Base and Text as they are; the border is the text colour with an
    // alpha of 70 out of 255.
    QCOMPARE(panel->styleSheet(),
             QStringLiteral("#helpPanel { background: rgb(30,32,36); border: 1px solid "
                            "rgba(230,231,232,70); border-radius: 6px; }#helpPanel QLabel { "
                            "color: rgb(230,231,232); background: transparent; border: none; }"));
    // Six pixels in at half height is past the 1 pixel border, away from the rounded corners and
    // left of the text, so the plain background shows.
    const QImage image = panel->grab().toImage();
    QCOMPARE(QColor(image.pixel(6, image.height() / 2)), QColor(30, 32, 36));
}

QTEST_MAIN(HelpPanelTest)
#include "tst_helppanel.moc"
