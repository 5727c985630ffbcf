#pragma once

#include <QDoubleSpinBox>

// A spin box for a decimal number that shows it in the interface language's locale (59,94 in
// German) and takes it typed either way: a player who writes the file's 59.94 means the same.
class DecimalSpinBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;

private:
    QString withLocalePoint(QString text) const;
};
