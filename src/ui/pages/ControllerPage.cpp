#include "ui/pages/ControllerPage.h"

#include "input/PadPressWait.h"
#include "input/PadRumble.h"
#include "input/PadService.h"
#include "paths/UserFolder.h"
#include "settings/Schema.h"
#include "ui/controls/PadDrawing.h"
#include "ui/controls/PadPressButton.h"
#include "ui/controls/PadStatusLabel.h"
#include "ui/controls/RumbleTestButton.h"
#include "ui/form/BindingWidgets.h"
#include "ui/form/PageHost.h"
#include "ui/form/SettingBinder.h"
#include "ui/form/SliderField.h"
#include "ui/form/ValueText.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <cmath>

namespace {

constexpr int bindingMinimumWidth = 140;
constexpr int bindingMaximumWidth = 180;

const QList<GroupPlace> controllerGroups{
    {QStringLiteral("Face buttons"), 0, 0},
    {QStringLiteral("Shoulders and Start"), 1, 0},
    {QStringLiteral("D-pad"), 0, 1},
};
// The grid's free cell, beside Shoulders and Start and under the D-pad: the drawing, with the
// reset button at its foot.
const GroupPlace freeCell{QString(), 1, 1};

// The stick and trigger settings are fractions of full travel shown in hundredths, and the
// rumble strength a whole percentage.
constexpr SliderRange deadzoneRange{0, 0.9, 100, false};
constexpr SliderRange triggerRange{0.1, 0.95, 100, false};
constexpr SliderRange rumbleStrengthRange{0, 100, 1, true};

const QString padSettingPrefix = QStringLiteral("pad_");

// What the help button of the Buttons section explains; it ends with pad_a's names in the
// file, the first binding of the page, as an example.
Setting controllerPageNote() {
    Setting note;
    note.key = QStringLiteral("pad_a");
    note.label = QCoreApplication::translate("ControllerPage", "Controller");
    note.help = QCoreApplication::translate(
        "ControllerPage", "Choose which button on your controller each GameCube button should come "
                          "from.");
    note.doc = QCoreApplication::translate(
        "ControllerPage", "The drop-downs name the buttons as your controller prints them when\n"
                          "SDL knows its make, and by their places otherwise. The file stores\n"
                          "SDL's names, which are places: `a` is the bottom face button on every\n"
                          "pad, whatever is printed on it.\n\n"
                          "Press… beside a drop-down takes the button from your own controller:\n"
                          "click it, then press the button within five seconds, and SDL's name\n"
                          "for it is chosen. Escape or a click elsewhere cancels.\n\n"
                          "The drawing shows what the game will see of the controller you last\n"
                          "used, with the settings on this page as they stand: a stick inside\n"
                          "the dead zone stays grey, a trigger counts as pressed past its line,\n"
                          "and each GameCube button lights up while the button bound to it is\n"
                          "held.");
    return note;
}

// Calls `apply` with the slider's number now and whenever it changes.
void applyNumberNowAndOnChange(SliderField* slider, const std::function<void(double)>& apply) {
    const auto applyValue = [slider, apply] {
        if (const std::optional<double> number = parseNumber(slider->value()))
            apply(*number);
    };
    QObject::connect(slider, &SettingControl::valueChanged, slider, applyValue);
    applyValue();
}

} // namespace

ControllerPage::ControllerPage(PageHost& host)
    : host(host), pads(PadService::instance()), pressWait(new PadPressWait(pads, this)),
      rumble(new PadRumble(pads, this)), drawing(new PadDrawing) {
    SettingBinder binder(host, *this);
    // At the right end of the page's first line.
    auto* status = new PadStatusLabel(&pads);
    status->setObjectName(QStringLiteral("padStatus"));
    addSection(tr("Buttons"), status);
    QGridLayout* groups = addBindingGroups<QComboBox>(
        binder, *this, controllerPageNote(), controllerGroups, controllerBindings(),
        [this](const Binding& binding) { return makeButtonChoice(binding); },
        [this](QComboBox* choice) { return new PadPressButton(&pads, pressWait, choice); });
    // The boxes size the cell and the drawing scales into it, so it makes the page neither
    // wider nor taller.
    drawing->setObjectName(QStringLiteral("padDrawing"));
    drawing->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    drawing->setMinimumSize(drawing->minimumSizeHint());
    connect(&pads, &PadService::currentPadChanged, drawing, &PadDrawing::setPadState);
    connect(&pads, &PadService::currentPadChanged, this,
            [this](const PadState& pad) { labelButtonChoices(pad.family); });
    showBindingsInDrawing();

    addSection(tr("Sticks and triggers"));
    addStickAndRumbleRows(binder);

    // Made last, so that Tab reaches it after the page's other controls.
    QPushButton* resetButton = addResetButton(*groups, freeCell, drawing, tr("Reset Controller"));
    resetButton->setObjectName(QStringLiteral("resetController"));
    connect(resetButton, &QPushButton::clicked, this, &ControllerPage::reset);
    addStretch();
}

// Each item holds SDL's name, which the file keeps, and shows the button as the player's
// controller prints it; Press… beside the drop-down picks one from the player's own controller.
QComboBox* ControllerPage::makeButtonChoice(const Binding& binding) {
    auto* combo = new QComboBox;
    combo->setMinimumWidth(bindingMinimumWidth);
    combo->setMaximumWidth(bindingMaximumWidth);
    for (const QString& name : bindablePadControls())
        combo->addItem(padButtonLabel(labelledFamily, name), name);
    selectChoiceValue(combo, binding.defaultValue);
    buttonChoices.insert(binding.key, combo);
    connect(combo, &QComboBox::currentIndexChanged, this, &ControllerPage::showBindingsInDrawing);
    return combo;
}

// The labels follow the controller in use: its make's where SDL knows it, the buttons' places
// otherwise. A name from the file that the list does not hold keeps its own item.
void ControllerPage::labelButtonChoices(PadFamily family) {
    if (family == labelledFamily)
        return;
    labelledFamily = family;
    const QStringList names = bindablePadControls();
    for (QComboBox* combo : std::as_const(buttonChoices)) {
        for (int index = 0; index < combo->count(); ++index) {
            const QString name = combo->itemData(index).toString();
            if (names.contains(name))
                combo->setItemText(index, padButtonLabel(family, name));
        }
    }
}

// The drawing and the rumble test follow the controls, so loading a file and Reset Controller,
// which go through the controls, move them as the player's own changes do.
void ControllerPage::addStickAndRumbleRows(SettingBinder& binder) {
    QCheckBox* swapSticks = binder.addSwitch("pad_swap_sticks");
    SliderField* deadZone = binder.addSlider("pad_deadzone", deadzoneRange);
    SliderField* triggerPoint = binder.addSlider("pad_trigger_threshold", triggerRange);
    QCheckBox* rumbleSwitch = binder.addSwitch("pad_rumble");
    auto* rumbleTest = new RumbleTestButton(&pads, rumble);
    rumbleTest->setObjectName(QStringLiteral("testRumble"));
    SliderField* strength =
        binder.addSlider("pad_rumble_strength", rumbleStrengthRange, rumbleTest);

    drawing->setSticksSwapped(swapSticks->isChecked());
    connect(swapSticks, &QCheckBox::toggled, drawing, &PadDrawing::setSticksSwapped);
    applyNumberNowAndOnChange(deadZone,
                              [this](double fraction) { drawing->setDeadZone(fraction); });
    applyNumberNowAndOnChange(triggerPoint, [this](double fraction) {
        drawing->setTriggerThreshold(fraction);
        pressWait->setTriggerThreshold(fraction);
    });
    rumbleTest->setRumbleSwitchedOn(rumbleSwitch->isChecked());
    connect(rumbleSwitch, &QCheckBox::toggled, rumbleTest, &RumbleTestButton::setRumbleSwitchedOn);
    applyNumberNowAndOnChange(strength, [rumbleTest](double percent) {
        rumbleTest->setStrength(int(std::lround(percent)));
    });
}

void ControllerPage::showBindingsInDrawing() {
    QHash<QString, QString> sdlNameByBindingKey;
    for (auto choice = buttonChoices.cbegin(); choice != buttonChoices.cend(); ++choice)
        sdlNameByBindingKey.insert(choice.key(), choice.value()->currentData().toString());
    drawing->setBindings(sdlNameByBindingKey);
}

// Qt hides a minimised window's widgets, but shows them again when the system reports the
// minimised window exposed, and then sends no show event when it is restored; so the window's
// state is watched too, from the page's first showing on. Installing the filter again on a
// later showing replaces it rather than adding a second one.
void ControllerPage::showEvent(QShowEvent* event) {
    SettingsPage::showEvent(event);
    window()->installEventFilter(this);
    followVisibility();
}

void ControllerPage::hideEvent(QHideEvent* event) {
    SettingsPage::hideEvent(event);
    pads.releasePolling(this);
}

bool ControllerPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowStateChange)
        followVisibility();
    return SettingsPage::eventFilter(watched, event);
}

// The controllers are polled only while the page is on screen. The mapping file read is the one
// of the user folder the file names at that moment.
void ControllerPage::followVisibility() {
    if (!isVisible() || window()->isMinimized()) {
        pads.releasePolling(this);
        return;
    }
    pads.setMappingFolder(currentUserFolder(host.document()));
    pads.requestPolling(this);
}

// Only what this page shows goes back: the keyboard switch and the button prompts belong to
// the player's other choices.
void ControllerPage::reset() {
    for (const Binding& binding : controllerBindings())
        host.setValue(binding.key, binding.defaultValue);
    for (const Setting& setting : inputSettings()) {
        if (setting.key.startsWith(padSettingPrefix))
            host.setValue(setting.key, setting.defaultValue);
    }
    host.markDirty();
}
