#pragma once

#include "ui/form/RowWidgets.h"

#include <QString>
#include <functional>

class QGridLayout;
class QPushButton;
class QWidget;
class SettingBinder;
class SettingsPage;
struct Binding;
struct Setting;

// The pieces the Keyboard and Controller pages share around their binding groups.

// "D-pad, Up": three bindings are labelled "Up", and only the group tells them apart.
QString bindingAccessibleName(const Binding& binding);

// The page's one-line instruction with the help button that explains the page as a whole,
// then the group boxes in their grid places, each with one control per binding of its group,
// made by `makeControl` and bound through `binder`, and beside each control what
// `makeCompanion` makes for it, when given. Returns the grid, whose free cells are the page's.
template <typename Control>
QGridLayout* addBindingGroups(SettingBinder& binder, SettingsPage& page, const Setting& pageNote,
                              const QList<GroupPlace>& groups, const QList<Binding>& bindings,
                              const std::function<Control*(const Binding&)>& makeControl,
                              const std::function<QWidget*(Control*)>& makeCompanion = {});

// A page's reset button in a free cell of its binding grid, at the cell's bottom right under
// `above`, which takes the rest of the cell. In the cell rather than on a row of its own, it
// costs the page no height.
QPushButton* addResetButton(QGridLayout& grid, const GroupPlace& cell, QWidget* above,
                            const QString& text);
