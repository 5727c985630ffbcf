/*
 * Turns bindings into settings and spoken names, and assembles the widgets that stand around the
 * binding groups. The group boxes take two steps in a fixed order: makeGroupBoxes has the grid
 * record each group's form in formsByGroup, and alignGroupLabels reads the same hash once the
 * forms have rows. Called earlier, it would find no labels to measure.
 */
#include "ui/BindingWidgets.h"

#include "settings/HelpText.h"
#include "settings/Schema.h"
#include "ui/InfoButton.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int instructionSpacing = 6;
constexpr QMargins resetRowMargins(0, 4, 0, 0);

} // namespace

Setting bindingSetting(const Binding& binding) {
    Setting setting;
    setting.key = binding.key;
    setting.section = binding.section;
    setting.label = binding.label;
    setting.defaultValue = binding.defaultValue;
    return setting;
}

QString bindingAccessibleName(const Binding& binding) {
    // A free function has no tr(), so the context is named here. The comma and the order of the
    // two parts belong to the translation.
    return QCoreApplication::translate("MainWindow", "%1, %2",
                                       "controller group, then the button in it")
        .arg(groupTitle(binding.group), directionLabel(binding.label));
}

QWidget* makeInstructionRow(const Setting& pageNote) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(instructionSpacing);
    QLabel* note = makeNote(pageNote.help);
    // Kept on one line so that the button sits right behind the text; the stretch below takes the
    // rest of the width.
    note->setWordWrap(false);
    layout->addWidget(note);
    layout->addWidget(new InfoButton(helpHtml(pageNote, false), helpHtml(pageNote, true)), 0,
                      Qt::AlignVCenter);
    layout->addStretch();
    return row;
}

QWidget* makeGroupBoxes(const QList<GroupPlace>& groups,
                        QHash<QString, QFormLayout*>& formsByGroup) {
    auto* boxes = new QWidget;
    boxes->setLayout(makeGroupGrid(groups, formsByGroup));
    return boxes;
}

void alignGroupLabels(const QHash<QString, QFormLayout*>& formsByGroup) {
    // Two passes, since the widest label is known only after every form has been read. Hints of
    // 40, 72 and 55 give all three labels a minimum of 72.
    QList<QLabel*> labels;
    int widest = 0;
    for (const QFormLayout* form : formsByGroup) {
        for (int row = 0; row < form->rowCount(); ++row) {
            // Null for a row without a label, such as one widget across both columns; such rows
            // are skipped.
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

QWidget* makeResetRow(QPushButton* button) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(resetRowMargins);
    layout->addStretch();
    layout->addWidget(button);
    return row;
}
