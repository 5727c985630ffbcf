#include "ui/ControllerPage.h"

#include "settings/Schema.h"
#include "ui/BindingWidgets.h"
#include "ui/PageHost.h"
#include "ui/SettingBinder.h"
#include "ui/SliderField.h"

#include <QComboBox>
#include <QPushButton>

namespace {

constexpr int bindingMinimumWidth = 140;
constexpr int bindingMaximumWidth = 180;

const QList<GroupPlace> controllerGroups{
    {QStringLiteral("Face buttons"), 0, 0},
    {QStringLiteral("Shoulders and Start"), 1, 0},
    {QStringLiteral("D-pad"), 0, 1},
};

// The stick and trigger settings are fractions of full travel shown in hundredths, and the
// rumble strength a whole percentage.
constexpr SliderRange deadzoneRange{0, 0.9, 100, ""};
constexpr SliderRange triggerRange{0.1, 0.95, 100, ""};
constexpr SliderRange rumbleStrengthRange{0, 100, 1, "%"};

const QString padSettingPrefix = QStringLiteral("pad_");

// What the help button of the Buttons section explains; it ends with pad_a's names in the
// file, the first binding of the page, as an example.
Setting controllerPageNote() {
    Setting note;
    note.key = QStringLiteral("pad_a");
    note.label = QCoreApplication::translate("MainWindow", "Controller");
    note.help = QCoreApplication::translate(
        "MainWindow", "Choose which button on your controller each GameCube button should come "
                      "from.");
    note.doc = QCoreApplication::translate(
        "MainWindow", "The names are SDL's, and they are positions on SDL's idea of a\n"
                      "controller rather than whatever your own controller prints on itself:\n"
                      "`a` is the bottom face button on every pad, wherever its label sits.\n\n"
                      "There is nothing here to press because Qt has no controller API. Run the\n"
                      "game with the pad probe switched on to see the bindings that are actually\n"
                      "in force, which is also the answer to \"what are my controls\".");
    return note;
}

} // namespace

ControllerPage::ControllerPage(PageHost& host) : host(host) {
    SettingBinder binder(host, *this);
    addSection(tr("Buttons"));
    addBindingGroups<QComboBox>(binder, *this, controllerPageNote(), controllerGroups,
                                controllerBindings(), &ControllerPage::makeButtonChoice);

    addSection(tr("Sticks and triggers"));
    binder.addSwitch("pad_swap_sticks");
    binder.addSlider("pad_deadzone", deadzoneRange);
    binder.addSlider("pad_trigger_threshold", triggerRange);
    binder.addSwitch("pad_rumble");
    binder.addSlider("pad_rumble_strength", rumbleStrengthRange);

    QPushButton* resetButton = addResetButton(*this, tr("Reset Controller"));
    resetButton->setObjectName(QStringLiteral("resetController"));
    connect(resetButton, &QPushButton::clicked, this, &ControllerPage::reset);
}

// A controller button is chosen from SDL's names rather than captured: the editor cannot
// read a controller. The names are SDL's own words and stay untranslated.
QComboBox* ControllerPage::makeButtonChoice(const Binding& binding) {
    auto* combo = new QComboBox;
    combo->setMinimumWidth(bindingMinimumWidth);
    combo->setMaximumWidth(bindingMaximumWidth);
    for (const QString& name : sdlControllerButtonNames())
        combo->addItem(name, name);
    selectChoiceValue(combo, binding.defaultValue);
    return combo;
}

// Only what this page shows goes back: the keyboard switch and the button prompts belong to
// the player's other choices.
void ControllerPage::reset() {
    for (const Binding& binding : controllerBindings())
        host.setControlValue(binding.key, binding.defaultValue);
    for (const Setting& setting : inputSettings()) {
        if (setting.key.startsWith(padSettingPrefix))
            host.setControlValue(setting.key, setting.defaultValue);
    }
    host.markDirty();
}
