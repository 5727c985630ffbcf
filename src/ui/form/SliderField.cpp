#include "ui/form/SliderField.h"

#include "ui/form/RowWidgets.h"
#include "ui/form/ValueText.h"

#include <QLabel>
#include <QSlider>
#include <algorithm>

namespace {

constexpr int sliderMinimumWidth = 180;
constexpr int sliderMaximumWidth = 240;
// The widest text a slider's value label is sized for besides its own extremes.
QString widthReference() {
    return displayPercent(100);
}

int sliderPosition(double value, int scale) {
    return int(scale * value + 0.5);
}

// Where a value from the file puts the slider; kept inside the slider's range before the
// conversion, so that no value in the file can overflow it.
int sliderPositionWithin(const QSlider* slider, double value, int scale) {
    return int(
        std::clamp(scale * value + 0.5, double(slider->minimum()), double(slider->maximum())));
}

} // namespace

SliderField::SliderField(const SliderRange& range, const QString& defaultValue)
    : slider(new QSlider(Qt::Horizontal)), valueLabel(new QLabel), scale(range.scale),
      percent(range.percent) {
    slider->setRange(sliderPosition(range.minimum, scale), sliderPosition(range.maximum, scale));
    slider->setMinimumWidth(sliderMinimumWidth);
    slider->setMaximumWidth(sliderMaximumWidth);
    if (const std::optional<double> start = parseNumber(defaultValue))
        slider->setValue(sliderPositionWithin(slider, *start, scale));

    // Sized for the widest text it can show, so the row does not move while dragging.
    const QFontMetrics metrics = valueLabel->fontMetrics();
    valueLabel->setFixedWidth(std::max({metrics.horizontalAdvance(positionText(slider->maximum())),
                                        metrics.horizontalAdvance(positionText(slider->minimum())),
                                        metrics.horizontalAdvance(widthReference())}));
    connect(slider, &QSlider::valueChanged, this, [this](int position) {
        valueLabel->setText(positionText(position));
        emit valueChanged();
    });
    valueLabel->setText(positionText(slider->value()));
    pairWidgets(this, slider, valueLabel);
}

QString SliderField::value() const {
    return numberText(slider->value());
}

void SliderField::setValue(const QString& text) {
    if (const std::optional<double> number = parseNumber(text))
        slider->setValue(sliderPositionWithin(slider, *number, scale));
}

QString SliderField::numberText(int position) const {
    return scale == 1 ? QString::number(position) : formatDecimal2(double(position) / scale);
}

QString SliderField::positionText(int position) const {
    const double shown = double(position) / scale;
    return percent ? displayPercent(shown) : displayDecimal2(shown);
}
