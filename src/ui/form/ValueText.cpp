#include "ui/form/ValueText.h"

#include <QStringList>
#include <cmath>

namespace {

bool isOneOf(const QString& text, const QStringList& words) {
    return words.contains(text.trimmed().toLower());
}

QString withoutTrailingZeros(QString text) {
    while (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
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
