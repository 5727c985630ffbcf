#pragma once

#include "ui/form/SettingControl.h"

#include <QCoreApplication>

class QComboBox;
class QLineEdit;

// aspect: the common ratios by name, anything else typed as "width:height". Empty matches the
// window's own shape.
class AspectControl : public SettingControl {
    Q_DECLARE_TR_FUNCTIONS(AspectControl)

public:
    AspectControl();

    QString value() const override;
    void setValue(const QString& text) override;

private:
    QComboBox* combo;
    QLineEdit* edit;
    QString lastComplete; // what the custom field stands for
};
