/*
 * Lets check boxes, drop-downs, key buttons and setting controls be read, written and watched in
 * the same way, with the value passed as text. Each watch() names the control itself as the
 * context of the connection, so the callback ends with the control. Anything else the callback
 * captures has to live as long.
 */
#include "ui/form/ControlAccess.h"

#include "settings/Setting.h"
#include "ui/form/RowWidgets.h"

QCheckBox* SwitchAccess::create(const Setting& setting) const {
    return new QCheckBox(setting.checkText);
}

// The file's own spelling is not kept: any text that isOn accepts is read back as onValue, and any
// other as 0.
QString SwitchAccess::read(const QCheckBox* check) const {
    return check->isChecked() ? onValue : QStringLiteral("0");
}

void SwitchAccess::write(QCheckBox* check, const QString& text) const {
    check->setChecked(isOn(text));
}

void SwitchAccess::watch(QCheckBox* check, const std::function<void()>& changed) {
    // toggled is also emitted when write() changes the tick, so the callback has to allow for
    // loads.
    QObject::connect(check, &QCheckBox::toggled, check, changed);
}

QComboBox* ChoiceAccess::create(const Setting& setting) const {
    auto* combo = new QComboBox;
    for (qsizetype i = 0; i < setting.choiceValues.size(); ++i) {
        const QString& value = setting.choiceValues[i];
        // There may be fewer labels than values: with three values and two labels, the third item
        // shows its value.
        combo->addItem(i < setting.choiceLabels.size() ? setting.choiceLabels[i] : value, value);
    }
    return combo;
}

QString ChoiceAccess::read(const QComboBox* combo) const {
    return combo->currentData().toString();
}

void ChoiceAccess::write(QComboBox* combo, const QString& text) const {
    selectChoiceValue(combo, text);
}

void ChoiceAccess::watch(QComboBox* combo, const std::function<void()>& changed) {
    // As with the check box, a write() that selects another item calls back too.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, changed);
}

QString KeyAccess::read(const KeyCaptureButton* button) const {
    return button->binding();
}

void KeyAccess::write(KeyCaptureButton* button, const QString& text) const {
    button->setBinding(text);
}

void KeyAccess::watch(KeyCaptureButton* button, const std::function<void()>& changed) {
    QObject::connect(button, &KeyCaptureButton::bindingChanged, button, changed);
}

QString ValueAccess::read(const SettingControl* control) const {
    return control->value();
}

void ValueAccess::write(SettingControl* control, const QString& text) const {
    control->setValue(text);
}

// Whether a load calls back depends on the control: ResolutionControl emits valueChanged() when
// setValue() changes one of its widgets, while TexturePackChoice stays quiet.
void ValueAccess::watch(SettingControl* control, const std::function<void()>& changed) {
    QObject::connect(control, &SettingControl::valueChanged, control, changed);
}
