#pragma once

#include "ui/form/SettingControl.h"

#include <QCoreApplication>

class QCheckBox;
class QPushButton;

// A switch that may carry a folder, with a button that opens the folder it stands for. "0"
// is off; a true word, or `plainOn`, is on with the game's own folder; any other text is on
// with that folder, kept as the file wrote it while the box stays ticked. A file's empty text
// is on exactly when `plainOn` is empty.
class FolderSwitch : public SettingControl {
    Q_DECLARE_TR_FUNCTIONS(FolderSwitch)

public:
    FolderSwitch(const QString& checkText, const QString& plainOn);

    QString value() const override;
    void setValue(const QString& text) override;
    // The help button goes between the check box and the Open Folder button.
    bool placeHelpButton(InfoButton* button) override;

    bool isOn() const;
    // The folder the file names; empty for the game's own.
    QString folder() const { return namedFolder; }
    QPushButton* openButton() const { return openFolderButton; }
    // The check box with its help button, which rows line up on.
    QWidget* switchPart() const { return switchWithHelp; }

private:
    QCheckBox* check;
    QPushButton* openFolderButton;
    QWidget* switchWithHelp = nullptr;
    QString plainOn;
    QString namedFolder;
};
