#include "ui/controls/AspectValidator.h"

#include <QRegularExpression>

namespace {

// A number as the player may be typing it: digits with at most one point.
const QString partialNumber = QStringLiteral("(\\d*\\.?\\d*)");

// A finished number: digits, or a point with digits on both sides or after it, above zero.
bool isPositiveNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^(\\d+(\\.\\d+)?|\\.\\d+)$"));
    return number.match(text).hasMatch() && text.toDouble() > 0;
}

} // namespace

QValidator::State AspectValidator::validate(QString& input, int&) const {
    static const QRegularExpression form(QStringLiteral("^%1(?::%1)?$").arg(partialNumber));
    const QRegularExpressionMatch match = form.match(input);
    if (!match.hasMatch())
        return Invalid;
    const bool ratio = input.contains(QLatin1Char(':'));
    const bool complete =
        isPositiveNumber(match.captured(1)) && (!ratio || isPositiveNumber(match.captured(2)));
    return complete ? Acceptable : Intermediate;
}
