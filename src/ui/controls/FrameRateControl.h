#pragma once

#include "ui/form/SettingControl.h"

#include <QCoreApplication>

class QCheckBox;
class QDoubleSpinBox;

// fps_limit: empty follows the display's refresh rate, 0 is no limit, anything else a cap in Hz.
class FrameRateControl : public SettingControl {
    Q_DECLARE_TR_FUNCTIONS(FrameRateControl)

public:
    FrameRateControl();

    QString value() const override;
    void setValue(const QString& text) override;

private:
    QCheckBox* useDisplayRate;
    QDoubleSpinBox* spin;
};
