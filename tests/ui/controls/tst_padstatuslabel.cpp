/*
 * Shows which controllers are connected, first through the plain function that builds the line and
 * then through a live label fed by a polled PadService and a virtual pad. The label keeps the full
 * line in text() and what fits in shownText(), and has a tool tip just while the two differ.
 */
#include "input/PadService.h"
#include "input/PadTestSupport.h"
#include "input/VirtualPad.h"
#include "ui/controls/PadStatusLabel.h"

#include <QtTest>
#include <memory>

class PadStatusLabelTest : public QObject {
    Q_OBJECT

private slots:
    void connectionText_data();
    void connectionText();
    void longNameCutShortWithTheWholeLineAsToolTip();
};

void PadStatusLabelTest::connectionText_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringList() << QStringLiteral("No controller connected.");
    QTest::newRow("one") << QStringList{QStringLiteral("Xbox Controller")}
                         << QStringLiteral("Connected: Xbox Controller");
    // Two pads of the same name are both listed; the line does not merge duplicates.
    QTest::newRow("two") << QStringList{QStringLiteral("PS5 Controller"),
                                        QStringLiteral("PS5 Controller")}
                         << QStringLiteral("Connected: PS5 Controller, PS5 Controller");
}

void PadStatusLabelTest::connectionText() {
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    QCOMPARE(padConnectionText(names), text);
}

// A name longer than the room the label gets is cut short rather than widen what holds it, and
// the whole line is the tool tip; short again, the tool tip goes.
void PadStatusLabelTest::longNameCutShortWithTheWholeLineAsToolTip() {
    PadService service;
    PadStatusLabel label(&service);
    label.resize(200, label.sizeHint().height());
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QVERIFY(startPolling(service));
    // A real pad would add its name to the line and spoil the exact texts below.
    if (!service.padNames().isEmpty())
        QSKIP("A real controller is connected to this machine.");
    QCOMPARE(label.toolTip(), QString());
    // Taken with the short text, so that the comparison after connecting shows that a long name
    // does not raise the minimum width.
    const int narrowest = label.minimumSizeHint().width();

    const QString whole =
        QStringLiteral("Connected: 8BitDo Ultimate 2.4G Wireless Controller for PC");
    auto pad = std::make_unique<VirtualPad>("8BitDo Ultimate 2.4G Wireless Controller for PC");
    QTRY_COMPARE(label.text(), whole);
    QCOMPARE(label.minimumSizeHint().width(), narrowest);
    QVERIFY(label.shownText() != whole);
    QVERIFY(label.shownText().endsWith(QStringLiteral("…")));
    // Measured in the label's own font: the ellipsis has to fit in the 200 pixels as well.
    QVERIFY(label.fontMetrics().horizontalAdvance(label.shownText()) <= label.width());
    QCOMPARE(label.toolTip(), whole);

    // Given the room, the whole line shows.
    label.resize(label.fontMetrics().horizontalAdvance(whole) + 20, label.height());
    QCOMPARE(label.shownText(), whole);
    QCOMPARE(label.toolTip(), QString());

    label.resize(200, label.height());
    QCOMPARE(label.toolTip(), whole);
    // Destroying the virtual pad disconnects it; the label follows once the service has noticed,
    // hence the waiting comparison.
    pad.reset();
    QTRY_COMPARE(label.text(), QStringLiteral("No controller connected."));
    QCOMPARE(label.shownText(), label.text());
    QCOMPARE(label.toolTip(), QString());
}

QTEST_MAIN(PadStatusLabelTest)
#include "tst_padstatuslabel.moc"
