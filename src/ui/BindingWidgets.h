#pragma once

#include "ui/RowWidgets.h"

#include <QString>

class QPushButton;
class QWidget;
struct Binding;
struct Setting;

// The pieces the Keyboard and Controller pages share around their binding groups.

// The row a binding registers: its key, section, label and default, nothing else.
Setting bindingSetting(const Binding& binding);

// "D-pad, Up": three bindings are labelled "Up", and only the group tells them apart.
QString bindingAccessibleName(const Binding& binding);

// The page's one-line instruction, followed by a help button that explains the page as a
// whole. The note is not a setting of the game, so its help carries no caption for the
// game's documentation.
QWidget* makeInstructionRow(const Setting& pageNote);

// The binding group boxes in their grid places, as one widget for a wide row.
QWidget* makeGroupBoxes(const QList<GroupPlace>& groups,
                        QHash<QString, QFormLayout*>& formsByGroup);

// Gives every group's labels the width of the widest, so that the controls of boxes stacked
// in one column start at the same place. Called once the groups hold their rows.
void alignGroupLabels(const QHash<QString, QFormLayout*>& formsByGroup);

// A page's reset button at the right edge, a little below what is above it.
QWidget* makeResetRow(QPushButton* button);
