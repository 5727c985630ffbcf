#pragma once

#include "ui/form/ControlAccess.h"
#include "ui/form/PageHost.h"

#include <QString>
#include <functional>

class QFormLayout;
class SettingsPage;
class SliderField;
struct Binding;
struct Setting;
struct SliderRange;

// Binds a page's controls to their settings, one call per setting: the call finds the key in
// the schema, places the control in a row with the setting's label and help button, marks
// the window dirty on every change the player makes, and registers the row's read and write
// functions with the window. Each control is named after its key.
class SettingBinder {
public:
    SettingBinder(PageHost& host, SettingsPage& page) : host(host), page(page) {}

    enum class Label { Shown, Hidden };

    QCheckBox* addSwitch(const char* key, SwitchAccess access = {});
    QComboBox* addChoice(const char* key);
    // `rowEnd`, when given, ends the slider's row, after its help button.
    SliderField* addSlider(const char* key, const SliderRange& range, QWidget* rowEnd = nullptr);
    // A control made for its setting.
    template <typename Control>
    Control* add(const char* key, Control* control, Label label = Label::Shown) {
        addControlRow(setting(key), control, label);
        return control;
    }

    // Makes what goes right of a binding's control in its row, once the control carries its
    // accessible name.
    template <typename Control> using Companion = std::function<QWidget*(Control*)>;

    // A binding in one of a page's group boxes, labelled with its direction or button, with
    // the companion `makeCompanion` makes when there is one.
    void addBinding(QFormLayout* group, const Binding& binding, KeyCaptureButton* button,
                    const Companion<KeyCaptureButton>& makeCompanion = {});
    void addBinding(QFormLayout* group, const Binding& binding, QComboBox* combo,
                    const Companion<QComboBox>& makeCompanion = {});

    // The schema's entry for `key`. A key the schema lacks is a mistake in the program, found
    // the first time the window is built: it stops there, naming the key, rather than bind a
    // control that would write a line with no key.
    static const Setting& setting(const char* key);

private:
    void addControlRow(const Setting& setting, SettingControl* control, Label label,
                       QWidget* rowEnd = nullptr);
    template <typename Access>
    void addRow(const Setting& setting, typename Access::Control* control, const Access& access,
                Label label, QWidget* rowEnd = nullptr);
    template <typename Access>
    void addGroupRow(QFormLayout* group, const Binding& binding, typename Access::Control* control,
                     const Access& access,
                     const Companion<typename Access::Control>& makeCompanion);
    template <typename Access>
    void registerControl(const Setting& setting, typename Access::Control* control,
                         const Access& access, InfoButton* helpButton);

    PageHost& host;
    SettingsPage& page;
};
