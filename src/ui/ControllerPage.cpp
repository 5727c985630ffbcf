#include "settings/Schema.h"
#include "ui/BindingWidgets.h"
#include "ui/MainWindow.h"
#include "ui/SettingsPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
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
struct SliderRange {
    const char* key;
    double minimum;
    double maximum;
    int scale;
    const char* suffix;
};

constexpr SliderRange deadzoneRange{"pad_deadzone", 0, 0.9, 100, ""};
constexpr SliderRange triggerRange{"pad_trigger_threshold", 0.1, 0.95, 100, ""};
constexpr SliderRange rumbleStrengthRange{"pad_rumble_strength", 0, 100, 1, "%"};

const QString padSettingPrefix = QStringLiteral("pad_");

// What the help button of the Buttons section explains; it ends with pad_a's names in the
// file, the first binding of the page, as an example.
Setting controllerPageNote() {
    Setting note;
    note.key = QStringLiteral("pad_a");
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

// Shows a controller name. One the list does not hold (another SDL name, or a listed one in
// capitals) is added at the end and written back exactly as the file has it.
void selectControllerName(QComboBox* combo, const QString& name) {
    int index = combo->findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        index = combo->count();
        combo->addItem(QCoreApplication::translate("MainWindow", "%1 (from the file)").arg(name),
                       name);
    }
    combo->setCurrentIndex(index);
}

} // namespace

QWidget* MainWindow::buildGamepadPage() {
    auto* page = new SettingsPage;
    page->addSection(tr("Buttons"));
    page->addWideRow(makeInstructionRow(controllerPageNote()));

    QHash<QString, QFormLayout*> groupForms;
    page->addWideRow(makeGroupBoxes(controllerGroups, groupForms));
    for (const Binding& binding : controllerBindings())
        addPadBindingRow(groupForms.value(binding.group), binding);
    alignGroupLabels(groupForms);

    const auto addRangeSlider = [this, page](const SliderRange& range) {
        addSlider(page, findSetting(QLatin1String(range.key)), range.minimum, range.maximum,
                  range.scale, QString::fromLatin1(range.suffix));
    };
    page->addSection(tr("Sticks and triggers"));
    addSwitch(page, findSetting(QStringLiteral("pad_swap_sticks")));
    addRangeSlider(deadzoneRange);
    addRangeSlider(triggerRange);
    addSwitch(page, findSetting(QStringLiteral("pad_rumble")));
    addRangeSlider(rumbleStrengthRange);

    auto* reset = new QPushButton(tr("Reset Controller"));
    connect(reset, &QPushButton::clicked, this, &MainWindow::resetController);
    page->addWideRow(makeResetRow(reset));
    page->addStretch();
    return page->wrapInScrollArea();
}

// A controller button is chosen from SDL's names rather than captured: the editor cannot
// read a controller. The names are SDL's own words and stay untranslated.
void MainWindow::addPadBindingRow(QFormLayout* group, const Binding& binding) {
    auto* combo = new QComboBox;
    combo->setMinimumWidth(bindingMinimumWidth);
    combo->setMaximumWidth(bindingMaximumWidth);
    for (const QString& name : sdlControllerButtonNames())
        combo->addItem(name, name);
    selectControllerName(combo, binding.defaultValue);
    combo->setAccessibleName(bindingAccessibleName(binding));
    group->addRow(directionLabel(binding.label), combo);
    connect(combo, &QComboBox::currentIndexChanged, this, &MainWindow::markDirty);
    bindRow(
        bindingSetting(binding), [combo] { return combo->currentData().toString(); },
        [combo](const QString& text) { selectControllerName(combo, text); });
}

// Only what this page shows goes back: the keyboard switch and the button prompts belong to
// the player's other choices.
void MainWindow::resetController() {
    for (const Binding& binding : controllerBindings())
        setControlValue(binding.key, binding.defaultValue);
    for (const Setting& setting : inputSettings()) {
        if (setting.key.startsWith(padSettingPrefix))
            setControlValue(setting.key, setting.defaultValue);
    }
    markDirty();
}
