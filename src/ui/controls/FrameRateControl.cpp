#include "ui/controls/FrameRateControl.h"

#include "ui/form/RowWidgets.h"
#include "ui/form/ValueText.h"

#include <QCheckBox>
#include <QDoubleSpinBox>

namespace {

constexpr double maximumFrameRate = 1000;
constexpr int frameRateDecimals = 2;
constexpr double initialFrameRate = 60;

} // namespace

FrameRateControl::FrameRateControl()
    : follow(new QCheckBox(tr("Follow my display"))), spin(new QDoubleSpinBox) {
    spin->setRange(0, maximumFrameRate);
    spin->setDecimals(frameRateDecimals);
    spin->setSingleStep(1);
    spin->setValue(initialFrameRate);
    spin->setSuffix(tr(" Hz"));
    spin->setSpecialValueText(tr("No limit"));

    connect(follow, &QCheckBox::toggled, this, [this](bool on) {
        spin->setEnabled(!on);
        emit valueChanged();
    });
    connect(spin, &QDoubleSpinBox::valueChanged, this, &SettingControl::valueChanged);
    pairWidgets(this, follow, spin);
}

QString FrameRateControl::value() const {
    return follow->isChecked() ? QString() : formatDecimal2(spin->value());
}

void FrameRateControl::setValue(const QString& text) {
    const std::optional<double> rate = parseNumber(text);
    follow->setChecked(!rate);
    spin->setEnabled(!follow->isChecked());
    if (rate)
        spin->setValue(*rate);
}
