/*
 * Checks a help button through its public properties, through events sent straight to it and
 * through the pixels it paints, without showing it on screen. Qt Test runs init before and cleanup
 * after every test function and data row, so hover, pressed or font state from one case can't
 * reach the next. The pixel tests rely on the palette and the size set in init: they tell the
 * states apart by colour and opacity at fixed coordinates.
 */
#include "ui/form/InfoButton.h"

#include <QtTest>

namespace {

// The two colours differ only in red, 0 against 255, so a pixel's red channel alone tells the
// resting look from the highlighted one.
const QColor ink(0, 0, 0);
const QColor accent(255, 0, 0);

// Passing DrawChildren alone leaves out the window background, so pixels the button doesn't paint
// stay transparent. The final conversion undoes premultiplication: half-opaque red is stored as
// about 128 and reads as 255 again, which the red checks need.
QImage renderButton(InfoButton& button) {
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

void sendEnter(InfoButton& button) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
}

void sendLeave(InfoButton& button) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
}

} // namespace

class InfoButtonTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hoverShowsTheBriefHelp();
    void opensFromTheKeyboard_data();
    void opensFromTheKeyboard();
    void namedAfterItsRow();
    void drawsTheGlyph();
    void highlightsWhenHoveredOrPressed();
    void sizeFollowsFont_data();
    void sizeFollowsFont();

private:
    InfoButton* button = nullptr;
};

void InfoButtonTest::init() {
    button = new InfoButton(QStringLiteral("<p>Brief</p>"), QStringLiteral("<p>Full</p>"));
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, ink);
    palette.setColor(QPalette::Highlight, accent);
    button->setPalette(palette);
    // The coordinates in drawsTheGlyph and the stem pixel (10, 10) hold for this size only.
    button->resize(20, 20);
}

void InfoButtonTest::cleanup() {
    delete button;
}

void InfoButtonTest::hoverShowsTheBriefHelp() {
    QCOMPARE(button->toolTip(), QStringLiteral("<p>Brief</p>"));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    // With this attribute Qt repaints the widget when the pointer enters or leaves.
    QVERIFY(button->testAttribute(Qt::WA_Hover));
}

void InfoButtonTest::opensFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << 1;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
}

// A player without a mouse reaches the help with Tab and opens it as a button.
void InfoButtonTest::opensFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, clicks);
    // Tests one bit, so a wider policy such as StrongFocus passes too.
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(clicked.size(), clicks);
}

void InfoButtonTest::namedAfterItsRow() {
    QCOMPARE(button->accessibleName(), QStringLiteral("What this setting does"));
    button->setSubject(QStringLiteral("Frame rate"));
    QCOMPARE(button->accessibleName(), QStringLiteral("Help: Frame rate"));
}

// In a 20-pixel button the circle spans pixels 0..19; the dot sits around row 4 and the
// stem runs from row 7 to row 14, both on the centre columns 9 and 10.
void InfoButtonTest::drawsTheGlyph() {
    const QImage image = renderButton(*button);

    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);    // outside the circle
    QCOMPARE(qAlpha(image.pixel(19, 19)), 0);  // outside the circle
    QVERIFY(qAlpha(image.pixel(0, 10)) > 40);  // outline, left
    QVERIFY(qAlpha(image.pixel(10, 0)) > 40);  // outline, top
    QVERIFY(qAlpha(image.pixel(10, 19)) > 40); // outline, bottom
    QVERIFY(qAlpha(image.pixel(10, 4)) > 40);  // dot
    QVERIFY(qAlpha(image.pixel(9, 10)) > 100); // stem
    QVERIFY(qAlpha(image.pixel(10, 12)) > 100);
    QVERIFY(qAlpha(image.pixel(10, 6)) < 20); // between dot and stem
    QVERIFY(qAlpha(image.pixel(5, 10)) < 20); // inside the circle, beside the stem
    QVERIFY(qAlpha(image.pixel(15, 10)) < 20);

    // At rest the glyph is the text colour, softened.
    const QRgb stem = image.pixel(10, 10);
    QCOMPARE(qRed(stem), 0);
    // The upper bound separates this look from the hovered one, whose stem must exceed 200.
    QVERIFY(qAlpha(stem) < 200);
}

void InfoButtonTest::highlightsWhenHoveredOrPressed() {
    sendEnter(*button);
    QRgb stem = renderButton(*button).pixel(10, 10);
    QVERIFY2(qRed(stem) > 200 && qAlpha(stem) > 200, qPrintable(QString::number(stem, 16)));

    // The pointer has to leave first, or the red seen after setDown could still come from
    // hovering.
    sendLeave(*button);
    stem = renderButton(*button).pixel(10, 10);
    QCOMPARE(qRed(stem), 0);

    button->setDown(true);
    stem = renderButton(*button).pixel(10, 10);
    QVERIFY2(qRed(stem) > 200, qPrintable(QString::number(stem, 16)));
}

void InfoButtonTest::sizeFollowsFont_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("atLeast");

    // True expects exactly 14 pixels, the floor for tiny fonts.
    QTest::newRow("small font keeps the minimum") << 6 << true;
    // False expects the font's height less 2, worked out at run time because the height depends on
    // the installed font.
    QTest::newRow("large font") << 40 << false;
}

void InfoButtonTest::sizeFollowsFont() {
    QFETCH(int, pixelSize);
    QFETCH(bool, atLeast);

    QFont font = button->font();
    font.setPixelSize(pixelSize);
    button->setFont(font);
    const QSize hint = button->sizeHint();
    QCOMPARE(hint.width(), hint.height());
    if (atLeast)
        QCOMPARE(hint.width(), 14);
    else
        QCOMPARE(hint.width(), QFontMetrics(font).height() - 2);
}

QTEST_MAIN(InfoButtonTest)
#include "tst_infobutton.moc"
