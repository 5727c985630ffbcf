/*
 * Edits a frame rate limit as a tick box and a spin box, where the tick gives an empty value and
 * otherwise the spin box's number is the value. The spin box keeps its number while disabled, so
 * unticking returns to it.
 */
#include "ui/controls/FrameRateControl.h"

#include "ui/form/DecimalSpinBox.h"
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
    : useDisplayRate(new QCheckBox(tr("Follow my display"))), spin(new DecimalSpinBox) {
    spin->setRange(0, maximumFrameRate);
    spin->setDecimals(frameRateDecimals);
    spin->setSingleStep(1);
    spin->setValue(initialFrameRate);
    spin->setSuffix(tr(" Hz"));
    // Shown in place of the number at the range's minimum, so it depends on the range starting at
    // 0.
    spin->setSpecialValueText(tr("No limit"));

    connect(useDisplayRate, &QCheckBox::toggled, this, [this](bool on) {
        spin->setEnabled(!on);
        emit valueChanged();
    });
    connect(spin, &QDoubleSpinBox::valueChanged, this, &SettingControl::valueChanged);
    pairWidgets(this, useDisplayRate, spin);
}

QString FrameRateControl::value() const {
    return useDisplayRate->isChecked() ? QString() : formatDecimal2(spin->value());
}

void FrameRateControl::setValue(const QString& text) {
    const std::optional<double> rate = parseNumber(text);
    useDisplayRate->setChecked(!rate);
    // toggled fires only when the tick changes, so the enabled state is set here too.
    spin->setEnabled(!useDisplayRate->isChecked());
    // The spin box clamps to its range: 1500 becomes 1000.
    if (rate)
        spin->setValue(*rate);
}
