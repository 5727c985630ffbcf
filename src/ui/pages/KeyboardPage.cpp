#include "ui/pages/KeyboardPage.h"

#include "input/KeyLabels.h"
#include "input/KeyNames.h"
#include "input/KeyboardLayout.h"
#include "settings/Schema.h"
#include "ui/form/BindingWidgets.h"
#include "ui/form/KeyCaptureButton.h"
#include "ui/form/PageHost.h"
#include "ui/form/RowWidgets.h"
#include "ui/form/SettingBinder.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// A binding button is narrower than a lone capture button, so two group columns fit.
constexpr int bindingMinimumWidth = 96;
constexpr int bindingMaximumWidth = 150;
const QList<GroupPlace> keyboardGroups{
    {QStringLiteral("Face buttons"), 0, 0}, {QStringLiteral("Shoulders and Start"), 1, 0},
    {QStringLiteral("D-pad"), 2, 0},        {QStringLiteral("Control stick"), 0, 1},
    {QStringLiteral("C-stick"), 1, 1},
};
// The grid's free cell, beside the D-pad: the warning about keys used twice appears there, in
// room the page has anyway, so neither the rows nor the page's height move when it does; the
// reset button sits at the cell's foot.
const GroupPlace freeCell{QString(), 2, 1};

// A direction means nothing without its stick or pad: "Control stick Up", not "Up". A button
// is named by its own label.
QString controlName(const Binding& binding) {
    static const QStringList directions{QStringLiteral("Up"), QStringLiteral("Down"),
                                        QStringLiteral("Left"), QStringLiteral("Right")};
    if (!directions.contains(binding.label))
        return directionLabel(binding.label);
    return QCoreApplication::translate("KeyboardPage", "%1 %2",
                                       "a stick or the D-pad, then a direction: Control stick Up")
        .arg(groupTitle(binding.group), directionLabel(binding.label));
}

// What the page's help button explains. It ends with key_a's names in the file, the first
// binding of the page, as an example of how a binding is written.
Setting keyboardPageNote() {
    Setting note;
    note.key = QStringLiteral("key_a");
    note.label = QCoreApplication::translate("KeyboardPage", "Keyboard");
    note.help = QCoreApplication::translate(
        "KeyboardPage", "Click a binding and press the key you want. Escape cancels.");
    note.doc = QCoreApplication::translate(
        "KeyboardPage", "Bindings are stored as SDL scancode names, which are physical key\n"
                        "positions rather than letters: Z is the key left of X on every\n"
                        "keyboard, whatever your layout prints on it. The key you press is\n"
                        "stored by its position, so changing the keyboard layout does not move\n"
                        "a binding. Each button shows its key as your layout labels it, so a\n"
                        "German keyboard shows Y where the file stores Z; the button's tool\n"
                        "tip names what the file stores.\n\n"
                        "A modifier key such as Shift, Ctrl, Alt or AltGr binds itself when\n"
                        "pressed and released on its own. Keys SDL has no name for, such as\n"
                        "media keys and the extra key beside the left Shift on European\n"
                        "keyboards, are refused.");
    return note;
}

} // namespace

KeyboardPage::KeyboardPage(PageHost& host) : host(host) {
    SettingBinder binder(host, *this);
    addSection(QString());
    binder.addSwitch("keyboard");
    QGridLayout* groups = addBindingGroups<KeyCaptureButton>(
        binder, *this, keyboardPageNote(), keyboardGroups, keyboardBindings(),
        [this](const Binding& binding) { return makeCaptureButton(binding); });

    conflictLabel = new QLabel;
    conflictLabel->setObjectName(QStringLiteral("duplicateWarning"));
    conflictLabel->setWordWrap(true);
    conflictLabel->setStyleSheet(colourStyle(errorColour));
    // Ignored: a long warning wraps within the cell rather than widen the page's columns.
    conflictLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    conflictLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QPushButton* resetButton =
        addResetButton(*groups, freeCell, conflictLabel, tr("Reset Keyboard"));
    resetButton->setObjectName(QStringLiteral("resetKeyboard"));
    connect(resetButton, &QPushButton::clicked, this, &KeyboardPage::reset);
    addStretch();
    host.whenValuesShown(this, [this] { checkDuplicateBindings(); });
    // The warning names keys by their labels, which follow the layout.
    connect(&KeyboardLayout::instance(), &KeyboardLayout::changed, this,
            &KeyboardPage::checkDuplicateBindings);
}

// A key is captured rather than picked from a list: the player presses it, and the button
// stores SDL's name for it. Loading and resetting show a name without a signal, so only a
// captured change marks the window and checks for keys used twice.
KeyCaptureButton* KeyboardPage::makeCaptureButton(const Binding& binding) {
    auto* button = new KeyCaptureButton;
    button->setMinimumWidth(bindingMinimumWidth);
    button->setMaximumWidth(bindingMaximumWidth);
    button->setBinding(binding.defaultValue);
    button->setToolTip(tr("Click, then press the key for %1.").arg(controlName(binding)));
    captureButtons.append(button);
    connect(button, &KeyCaptureButton::bindingChanged, this, &KeyboardPage::checkDuplicateBindings);
    return button;
}

void KeyboardPage::reset() {
    for (const Binding& binding : keyboardBindings())
        host.setValue(binding.key, binding.defaultValue);
    host.setValue(QStringLiteral("keyboard"), findSetting(QStringLiteral("keyboard")).defaultValue);
    checkDuplicateBindings();
    host.markDirty();
}

// The game takes the first binding of a key it reads, so a key used twice leaves the other
// control dead. Marks are worked out afresh each time from what the buttons hold. SDL reads a
// name whatever its case, so "Z" and "z" are one key; a name SDL reads no key from is compared
// as written. Unbound controls never clash. The warning names each key by its label.
void KeyboardPage::checkDuplicateBindings() {
    const auto keyOf = [](const QString& name) {
        const QString spelling = scancodeNameSpelling(name);
        return spelling.isEmpty() ? name : spelling;
    };
    QHash<QString, int> uses;
    for (const KeyCaptureButton* button : std::as_const(captureButtons))
        ++uses[keyOf(button->binding())];

    QStringList sharedKeys;
    QStringList sharedLabels;
    for (KeyCaptureButton* button : std::as_const(captureButtons)) {
        const QString key = keyOf(button->binding());
        const bool shared = !key.isEmpty() && uses.value(key) > 1;
        button->setConflict(shared);
        if (shared && !sharedKeys.contains(key)) {
            sharedKeys.append(key);
            sharedLabels.append(keyLabel(button->binding()));
        }
    }
    const QString keys = sharedLabels.join(QStringLiteral(", "));
    if (sharedLabels.isEmpty())
        conflictLabel->setText(QString());
    else if (sharedLabels.size() == 1)
        conflictLabel->setText(tr("%1 is used by more than one control. The game takes the first "
                                  "one it reads, so the others will not work.")
                                   .arg(keys));
    else
        conflictLabel->setText(tr("%1 are each used by more than one control. The game takes the "
                                  "first binding of a key it reads, so the others will not work.")
                                   .arg(keys));
}
