#pragma once

#include "ui/form/SettingControl.h"

class QLabel;
class QSlider;

// A setting's range in its own units, and how the slider steps through it: `scale` positions
// per unit (100 shows hundredths); a `percent` value is shown as a percentage.
struct SliderRange {
    double minimum;
    double maximum;
    int scale;
    bool percent;
};

// A slider with its value beside it.
class SliderField : public SettingControl {
public:
    // Starts at the game's default, so a file value that is not a number leaves it there.
    SliderField(const SliderRange& range, const QString& defaultValue);

    QString value() const override;
    // A text that is not a number leaves the slider where it is; one outside the range is
    // taken to the nearest end.
    void setValue(const QString& text) override;

private:
    // The number as the file holds it, and as the label shows it in the interface language.
    QString numberText(int position) const;
    QString positionText(int position) const;

    QSlider* slider;
    QLabel* valueLabel;
    int scale;
    bool percent;
};
