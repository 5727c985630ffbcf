#pragma once

#include "ui/form/SettingControl.h"

#include <QCoreApplication>

class QComboBox;
class QDoubleSpinBox;
class QLabel;

// res_scale: a drop-down of common window sizes, because only the height matters and players
// think in sizes, plus a multiplier for anything else. Empty means the game follows its window.
class ResolutionControl : public SettingControl {
    Q_DECLARE_TR_FUNCTIONS(ResolutionControl)

public:
    ResolutionControl();

    QString value() const override;
    void setValue(const QString& text) override;

    // What the chosen size renders, for the row under this one; hidden for the automatic size.
    QLabel* note() const { return scaleNote; }

private:
    void updateNote();

    QComboBox* combo;
    QDoubleSpinBox* spin;
    QLabel* scaleNote;
};
