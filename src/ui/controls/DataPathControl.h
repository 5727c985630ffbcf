#pragma once

#include "ui/form/SettingControl.h"

#include <QCoreApplication>

class QLineEdit;

// The game data: a path with two ways to choose it, because a disc image is a file and an
// extracted disc is a folder. Empty lets the game use whatever is beside it.
class DataPathControl : public SettingControl {
    Q_DECLARE_TR_FUNCTIONS(DataPathControl)

public:
    DataPathControl();

    QString value() const override;
    void setValue(const QString& text) override;

private:
    void chooseImage();
    void chooseFolder();

    QLineEdit* edit;
};
