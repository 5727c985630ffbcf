/*
 * Checks, table by table, the functions that read settings text as switches, numbers or backend
 * names and those that write numbers back as text. Numbers have two forms that must stay apart:
 * the file's, always with a point, and the shown one, which follows the default locale. Each
 * _data() slot supplies the rows that the slot of the same name fetches by column name. The only
 * shared state is the process-wide default locale, which shownNumbers() sets and puts back.
 */
#include "ui/form/ValueText.h"

#include <QtTest>

class ValueTextTest : public QObject {
    Q_OBJECT

private slots:
    void switchWords_data();
    void switchWords();
    void decimals_data();
    void decimals();
    void numbers_data();
    void numbers();
    void openGlBackends();
    void shownNumbers_data();
    void shownNumbers();
};

void ValueTextTest::switchWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isTrue");
    QTest::addColumn<bool>("isFalse");
    QTest::newRow("1") << "1" << true << false;
    QTest::newRow(" Yes ") << " Yes " << true << false;
    QTest::newRow("TRUE with spaces") << "  TRUE " << true << false;
    QTest::newRow("on") << "ON" << true << false;
    QTest::newRow("0") << "0" << false << true;
    QTest::newRow("Off") << "Off" << false << true;
    QTest::newRow("false") << "false" << false << true;
    QTest::newRow("no") << "\tno" << false << true;
    // Text can be neither true nor false, which is why the two answers have separate columns and
    // one cannot be taken as the opposite of the other.
    QTest::newRow("2 is neither") << "2" << false << false;
    QTest::newRow("empty is neither") << "" << false << false;
    QTest::newRow("a path is neither") << "packs/hd" << false << false;
    // The whole trimmed text has to match, not just its start.
    QTest::newRow("yes inside a word") << "yess" << false << false;
}

void ValueTextTest::switchWords() {
    QFETCH(QString, text);
    QFETCH(bool, isTrue);
    QFETCH(bool, isFalse);
    QCOMPARE(isTrueValue(text), isTrue);
    QCOMPARE(isFalseValue(text), isFalse);
}

void ValueTextTest::decimals_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("twoDecimals");
    QTest::addColumn<QString>("threeDecimals");
    QTest::newRow("0.25") << 0.25 << "0.25"
                          << "0.25";
    QTest::newRow("0.5") << 0.5 << "0.5"
                         << "0.5";
    QTest::newRow("0.2") << 0.2 << "0.2"
                         << "0.2";
    QTest::newRow("60") << 60.0 << "60"
                        << "60";
    // Zeros are dropped only after the decimal point: 2.0 becomes "2", but 100 must not shrink to
    // "1".
    QTest::newRow("100") << 100.0 << "100"
                         << "100";
    QTest::newRow("2.0") << 2.0 << "2"
                         << "2";
    QTest::newRow("1.6071") << 1.6071 << "1.61"
                            << "1.607";
    QTest::newRow("59.94") << 59.94 << "59.94"
                           << "59.94";
    QTest::newRow("0") << 0.0 << "0"
                       << "0";
    // The .0 forces floating-point division: 720.0 / 448 is about 1.60714, so two decimals round
    // up to 1.61 and three give 1.607. Integer division would give 1.
    QTest::newRow("720 rows") << 720.0 / 448 << "1.61"
                              << "1.607";
}

void ValueTextTest::decimals() {
    QFETCH(double, value);
    QFETCH(QString, twoDecimals);
    QFETCH(QString, threeDecimals);
    QCOMPARE(formatDecimal2(value), twoDecimals);
    QCOMPARE(formatDecimal3(value), threeDecimals);
}

void ValueTextTest::numbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "1.5" << true << 1.5;
    QTest::newRow("blanks around") << "  60 " << true << 60.0;
    QTest::newRow("negative") << "-2" << true << -2.0;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    // For text that is no number the value column is only filler; numbers() does not compare it.
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("word") << "abc" << false << 0.0;
    QTest::newRow("comma decimal") << "1,5" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    // The largest double is about 1.8e308, so this text must give no number rather than infinity.
    QTest::newRow("overflows") << "1e999" << false << 0.0;
}

void ValueTextTest::numbers() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> parsed = parseNumber(text);
    QCOMPARE(parsed.has_value(), isNumber);
    // Dereferencing an empty optional is undefined, so the value is read only for rows that expect
    // one.
    if (isNumber)
        QCOMPARE(*parsed, value);
}

void ValueTextTest::openGlBackends() {
    QVERIFY(isOpenGlBackend(QStringLiteral("opengl")));
    QVERIFY(isOpenGlBackend(QStringLiteral("opengles")));
    // The match is case-sensitive, unlike the switch words above.
    QVERIFY(!isOpenGlBackend(QStringLiteral("OpenGL")));
    QVERIFY(!isOpenGlBackend(QStringLiteral("vulkan")));
    QVERIFY(!isOpenGlBackend(QString()));
}

// What the player reads follows the interface language's locale; with no catalogue installed
// the percentage keeps the source text's form.
void ValueTextTest::shownNumbers_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("percent");

    // The percent form only adds the sign and does not scale: 0.24 becomes "0.24%", not "24%".
    QTest::newRow("English") << "en" << 0.24 << "0.24"
                             << "0.24%";
    QTest::newRow("German") << "de" << 0.24 << "0,24"
                            << "0,24%";
    QTest::newRow("French whole") << "fr" << 100.0 << "100"
                                  << "100%";
    QTest::newRow("Spanish tenths") << "es" << 0.5 << "0,5"
                                    << "0,5%";
    // German grouping would show 1.234,5; the expected text has the decimal comma but no grouping.
    QTest::newRow("German thousands, no separator") << "de" << 1234.5 << "1234,5"
                                                    << "1234,5%";
}

void ValueTextTest::shownNumbers() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, decimal);
    QFETCH(QString, percent);

    // The display functions take only the value, so the default locale is how a row's language
    // reaches them.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(displayDecimal2(value), decimal);
    QCOMPARE(displayPercent(value), percent);
    // The file's form never follows the locale.
    QCOMPARE(formatDecimal2(value), decimal.replace(QLatin1Char(','), QLatin1Char('.')));
    QLocale::setDefault(QLocale::c());
}

// Runs without any application object, so a test that needs an event loop or widgets cannot be
// added under this macro.
QTEST_APPLESS_MAIN(ValueTextTest)
#include "tst_valuetext.moc"
