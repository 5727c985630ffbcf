#include "ui/form/DecimalSpinBox.h"

QValidator::State DecimalSpinBox::validate(QString& text, int& position) const {
    text = withLocalePoint(text);
    return QDoubleSpinBox::validate(text, position);
}

double DecimalSpinBox::valueFromText(const QString& text) const {
    return QDoubleSpinBox::valueFromText(withLocalePoint(text));
}

// The box shows no group separators, so a full stop typed in a locale that writes a comma can
// only be the decimal point.
QString DecimalSpinBox::withLocalePoint(QString text) const {
    const QString point = locale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}
