/*
 * Turns a setting into a laid-out row that the host can load and save. The public calls choose an
 * access object suited to the control, which knows how to read, write and watch it, then take one
 * of two paths: a row of the page with a help button, or a row in a group box without one. Both
 * paths end in the same registration. The host is left with functions holding plain pointers to
 * the controls, so a control must live as long as its row is used.
 */
#include "ui/form/SettingBinder.h"

#include "settings/HelpText.h"
#include "settings/Schema.h"
#include "ui/form/BindingWidgets.h"
#include "ui/form/InfoButton.h"
#include "ui/form/RowWidgets.h"
#include "ui/form/SettingsPage.h"
#include "ui/form/SliderField.h"

#include <QFormLayout>

// The access that creates the check box also reads and writes it later, so a variant passed in
// applies to both.
QCheckBox* SettingBinder::addSwitch(const char* key, SwitchAccess access) {
    const Setting& found = setting(key);
    QCheckBox* check = access.create(found);
    addRow(found, check, access, Label::Shown);
    return check;
}

QComboBox* SettingBinder::addChoice(const char* key) {
    const Setting& found = setting(key);
    const ChoiceAccess access;
    QComboBox* combo = access.create(found);
    addRow(found, combo, access, Label::Shown);
    return combo;
}

SliderField* SettingBinder::addSlider(const char* key, const SliderRange& range, QWidget* rowEnd) {
    const Setting& found = setting(key);
    auto* slider = new SliderField(range, found.defaultValue);
    addControlRow(found, slider, Label::Shown, rowEnd);
    return slider;
}

void SettingBinder::addBinding(QFormLayout* group, const Binding& binding, KeyCaptureButton* button,
                               const Companion<KeyCaptureButton>& makeCompanion) {
    addGroupRow(group, binding, button, KeyAccess{}, makeCompanion);
}

void SettingBinder::addBinding(QFormLayout* group, const Binding& binding, QComboBox* combo,
                               const Companion<QComboBox>& makeCompanion) {
    addGroupRow(group, binding, combo, ChoiceAccess{}, makeCompanion);
}

// qFatal ends the program, so the lookup below runs only for a key the schema has.
const Setting& SettingBinder::setting(const char* key) {
    const QString name = QLatin1String(key);
    if (!isKnownSetting(name))
        qFatal("the window binds \"%s\", which is not a setting the schema knows", key);
    return findSetting(name);
}

// Not a template, so that add() in the header can call it while the body of addRow stays in this
// file.
void SettingBinder::addControlRow(const Setting& setting, SettingControl* control, Label label,
                                  QWidget* rowEnd) {
    addRow(setting, control, ValueAccess{}, label, rowEnd);
}

// A control that places its own help button lays out its whole row, so it takes no `rowEnd`.
template <typename Access>
void SettingBinder::addRow(const Setting& setting, typename Access::Control* control,
                           const Access& access, Label label, QWidget* rowEnd) {
    // The first text is the brief one, also used as the tool tip; the second is the full one for
    // the panel.
    auto* helpButton = new InfoButton(helpHtml(setting, false), helpHtml(setting, true));
    helpButton->setSubject(setting.label);
    QWidget* field = control;
    // Decided at compile time, because a plain check box or combo box has no placeHelpButton and
    // the call would not compile for it.
    if constexpr (std::is_same_v<Access, ValueAccess>) {
        if (!control->placeHelpButton(helpButton))
            field = withHelpButton(control, helpButton, SpareWidth::ToExpandingControl, rowEnd);
    } else {
        field = withHelpButton(control, helpButton, SpareWidth::ToExpandingControl, rowEnd);
    }
    // With the label hidden, the help button still carries it in its accessible name, set above.
    if (label == Label::Shown)
        page.addRow(setting.label, field);
    else
        page.addFieldRow(field);
    registerControl(setting, control, access, helpButton);
}

template <typename Access>
void SettingBinder::addGroupRow(QFormLayout* group, const Binding& binding,
                                typename Access::Control* control, const Access& access,
                                const Companion<typename Access::Control>& makeCompanion) {
    control->setAccessibleName(bindingAccessibleName(binding));
    QWidget* field = control;
    // An empty function means no companion, and the control itself is then the field.
    if (makeCompanion) {
        field = new QWidget;
        pairWidgets(field, control, makeCompanion(control));
    }
    group->addRow(directionLabel(binding.label), field);
    registerControl(binding.asSetting(), control, access, nullptr);
}

template <typename Access>
void SettingBinder::registerControl(const Setting& setting, typename Access::Control* control,
                                    const Access& access, InfoButton* helpButton) {
    control->setObjectName(setting.key);
    // The host's address is copied so that the handler does not capture the binder, which may be
    // gone when the player changes something. The host itself must still be there.
    PageHost* window = &host;
    Access::watch(control, [window] { window->markDirty(); });
    // Both functions hold their own copy of the access, since the one passed in may be a temporary
    // of the calling method.
    host.registerRow(
        SettingRow{setting.key, setting.section, setting.defaultValue,
                   [control, access] { return access.read(control); },
                   [control, access](const QString& text) { access.write(control, text); }},
        helpButton);
}
