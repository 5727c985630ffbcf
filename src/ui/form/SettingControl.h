#pragma once

#include <QWidget>

class InfoButton;

// A control made for one setting, with a value of its own as INI text: the resolution, frame
// rate and aspect rows, the sliders, the data path, the texture rows. The binder treats every
// one alike, as it treats a check box or a drop-down.
//
// Subclasses keep their texts in the window's translation context, as every page does.
class SettingControl : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual QString value() const = 0;
    // Shows a text from the file or a reset; emits valueChanged when what is shown changes.
    virtual void setValue(const QString& text) = 0;

    // A control that keeps its help button somewhere inside itself takes it here and returns
    // true; by default the button goes right after the control.
    virtual bool placeHelpButton(InfoButton* button);

signals:
    void valueChanged();
};
