/*
 * Builds the binding part of a settings page: an instruction row, a grid of group boxes, and a
 * bound control for each binding. addBindingGroups() first has the grid made, which also hands
 * back a form for each group, then adds each binding to its group's form through the binder. The
 * labels are aligned last, as their widths count only once the rows exist. The grid it returns can
 * then be given to addResetButton() to fill a free cell.
 */
#include "ui/form/BindingWidgets.h"

#include "settings/HelpText.h"
#include "settings/Schema.h"
#include "ui/form/InfoButton.h"
#include "ui/form/KeyCaptureButton.h"
#include "ui/form/SettingBinder.h"
#include "ui/form/SettingsPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The note is not a setting of the game, so its help carries no caption for the game's
// documentation.
QWidget* makeInstructionRow(const Setting& pageNote) {
    QLabel* note = makeNote(pageNote.help);
    // Wrapping is off so that the instruction keeps to one line and the help button stands right
    // after its text.
    note->setWordWrap(false);
    auto* helpButton = new InfoButton(helpHtml(pageNote, false), helpHtml(pageNote, true));
    helpButton->setSubject(pageNote.label);
    return withHelpButton(note, helpButton, SpareWidth::AfterButton);
}

// Gives every group's labels the width of the widest, so that the controls of boxes stacked
// in one column start at the same place. Called once the groups hold their rows.
void alignGroupLabels(const QHash<QString, QFormLayout*>& formsByGroup) {
    QList<QLabel*> labels;
    int widest = 0;
    for (const QFormLayout* form : formsByGroup) {
        for (int row = 0; row < form->rowCount(); ++row) {
            // A row that spans the form has no item in the label column, and an item there need
            // not hold a QLabel. Both are passed over.
            const QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole);
            if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr) {
                // Wider than its text now, so the label itself keeps the text at the right.
                label->setAlignment(form->labelAlignment());
                labels.append(label);
                widest = std::max(widest, label->sizeHint().width());
            }
        }
    }
    for (QLabel* label : std::as_const(labels))
        label->setMinimumWidth(widest);
}

} // namespace

QString bindingAccessibleName(const Binding& binding) {
    // The text after the pattern is a hint for translators and is not shown.
    return QCoreApplication::translate("BindingWidgets", "%1, %2",
                                       "controller group, then the button in it")
        .arg(groupTitle(binding.group), directionLabel(binding.label));
}

// The template's body is in this source file, so other files can use it just for the control types
// instantiated below. The grid is set on its widget before the rows are added, and that widget
// goes to the page as one wide row.
template <typename Control>
QGridLayout* addBindingGroups(SettingBinder& binder, SettingsPage& page, const Setting& pageNote,
                              const QList<GroupPlace>& groups, const QList<Binding>& bindings,
                              const std::function<Control*(const Binding&)>& makeControl,
                              const std::function<QWidget*(Control*)>& makeCompanion) {
    page.addWideRow(makeInstructionRow(pageNote));
    QHash<QString, QFormLayout*> groupForms;
    auto* boxes = new QWidget;
    QGridLayout* grid = makeGroupGrid(groups, groupForms);
    boxes->setLayout(grid);
    page.addWideRow(boxes);
    // value() gives null for a group that has no form, so each binding's group needs its place in
    // the groups passed in.
    for (const Binding& binding : bindings)
        binder.addBinding(groupForms.value(binding.group), binding, makeControl(binding),
                          makeCompanion);
    alignGroupLabels(groupForms);
    return grid;
}

// A page that binds another type of control needs an instantiation of its own here, or the program
// will not link.
template QGridLayout*
addBindingGroups<KeyCaptureButton>(SettingBinder&, SettingsPage&, const Setting&,
                                   const QList<GroupPlace>&, const QList<Binding>&,
                                   const std::function<KeyCaptureButton*(const Binding&)>&,
                                   const std::function<QWidget*(KeyCaptureButton*)>&);
template QGridLayout* addBindingGroups<QComboBox>(SettingBinder&, SettingsPage&, const Setting&,
                                                  const QList<GroupPlace>&, const QList<Binding>&,
                                                  const std::function<QComboBox*(const Binding&)>&,
                                                  const std::function<QWidget*(QComboBox*)>&);

// The button comes back with no action connected, which is left to the caller. It has no parent at
// first and gets one through the grid, which should already be set on a widget, as the one from
// addBindingGroups() is.
QPushButton* addResetButton(QGridLayout& grid, const GroupPlace& cell, QWidget* above,
                            const QString& text) {
    auto* button = new QPushButton(text);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(QMargins());
    // The stretch of 1 against the button's 0 gives all spare height to the widget above.
    column->addWidget(above, 1);
    column->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    grid.addLayout(column, cell.row, cell.column);
    return button;
}
