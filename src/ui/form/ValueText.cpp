/*
 * Reads INI text as switches or finite numbers, and turns numbers back into text in two forms. The
 * format functions write the file's form, with a point in every language; the display functions
 * follow the default locale. Both round to fixed decimals first and then share one trimming step.
 */
#include "ui/form/ValueText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {

bool isOneOf(const QString& text, const QStringList& words) {
    return words.contains(text.trimmed().toLower());
}

QString withoutTrailingZeros(QString text, const QString& point = QStringLiteral(".")) {
    // Zeros go only while a point remains, so 60.00 shrinks to "60." and then to 60, while 100
    // keeps its own zeros.
    while (text.contains(point) && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(point))
        text.chop(point.size());
    return text;
}

// The interface language's numbers, without the separators of thousands, which no value
// shown needs and which would read as a decimal point in German.
QLocale displayLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

bool isTrueValue(const QString& text) {
    static const QStringList words{QStringLiteral("1"), QStringLiteral("true"),
                                   QStringLiteral("yes"), QStringLiteral("on")};
    return isOneOf(text, words);
}

bool isFalseValue(const QString& text) {
    static const QStringList words{QStringLiteral("0"), QStringLiteral("false"),
                                   QStringLiteral("no"), QStringLiteral("off")};
    return isOneOf(text, words);
}

// Compared exactly, unlike the switch words above: case and surrounding blanks count.
bool isOpenGlBackend(const QString& text) {
    return text == QLatin1String("opengl") || text == QLatin1String("opengles");
}

std::optional<double> parseNumber(const QString& text) {
    bool parsed = false;
    const double value = text.trimmed().toDouble(&parsed);
    if (!parsed || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatDecimal2(double value) {
    return withoutTrailingZeros(QString::number(value, 'f', 2));
}

QString formatDecimal3(double value) {
    return withoutTrailingZeros(QString::number(value, 'f', 3));
}

QString displayDecimal2(double value) {
    const QLocale locale = displayLocale();
    return withoutTrailingZeros(locale.toString(value, 'f', 2), locale.decimalPoint());
}

// The value is already in percent: 12.5 shows as 12.5% in English, not 1250%.
QString displayPercent(double value) {
    return QCoreApplication::translate("ValueText", "%1%", "a percentage, such as 100%")
        .arg(displayDecimal2(value));
}
