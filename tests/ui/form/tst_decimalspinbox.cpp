/*
 * Types numbers into a DecimalSpinBox key by key under different default locales. After Enter it
 * checks the value and the text shown, which takes the locale's own separator and two decimals, so
 * 0.5 becomes 0,50 in French.
 */
#include "ui/form/DecimalSpinBox.h"

#include <QtTest>

// A number typed with the file's full stop or the locale's comma means the same to the player.
class DecimalSpinBoxTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void typedEitherWay_data();
    void typedEitherWay();
};

void DecimalSpinBoxTest::cleanup() {
    // Qt Test calls this after each data row, also a failed one, so no row's locale leaks into the
    // next.
    QLocale::setDefault(QLocale::c());
}

void DecimalSpinBoxTest::typedEitherWay_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("German comma") << "de"
                                  << "59,94" << 59.94 << "59,94";
    QTest::newRow("German full stop") << "de"
                                      << "59.94" << 59.94 << "59,94";
    QTest::newRow("French full stop") << "fr"
                                      << "0.5" << 0.5 << "0,50";
    QTest::newRow("English full stop") << "en"
                                       << "59.94" << 59.94 << "59.94";
}

void DecimalSpinBoxTest::typedEitherWay() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);

    // Has to come before the box is made, since a widget takes its locale from the default at
    // construction.
    QLocale::setDefault(QLocale(locale));
    DecimalSpinBox box;
    box.setRange(0, 1000);
    box.setDecimals(2);
    // The typed keys replace the number already in the box.
    box.selectAll();
    QTest::keyClicks(&box, typed);
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(box.value(), value);
    QCOMPARE(box.text(), shown);
}

QTEST_MAIN(DecimalSpinBoxTest)
#include "tst_decimalspinbox.moc"
