#pragma once

#include <QHash>
#include <QLatin1String>
#include <QList>
#include <QString>

class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QWidget;

// The colours of the window's verdicts, applied as style sheets.
inline constexpr QLatin1String errorColour("#d64545");
inline constexpr QLatin1String successColour("#3f9142");
inline constexpr QLatin1String unknownNameColour("#c08a2e");

// A smaller, quieter wrapped label for the explanations under and between rows.
QLabel* makeNote(const QString& text);

// Two controls side by side in one form field.
QWidget* pairWidgets(QWidget* first, QWidget* second, int firstStretch = 0);

// The macOS style draws a check box's focus ring outside its box; keep what follows clear of it.
int checkBoxGap(const QWidget* widget);

// Selects the item whose data is `text`. A value the list does not offer is added as
// "%1 (from the file)", before the OpenGL items that end the Graphics API list, so that it is
// shown and written back exactly as the file had it.
void selectChoiceValue(QComboBox* combo, const QString& text);

// One binding group: its untranslated name and where its box goes in the grid.
struct GroupPlace {
    QString name;
    int row = 0;
    int column = 0;
};

// A grid of titled group boxes, each holding a form layout recorded under the group's name.
QGridLayout* makeGroupGrid(const QList<GroupPlace>& groups,
                           QHash<QString, QFormLayout*>& formsByGroup);

void showErrorText(QLabel* label, const QString& text);
void showSuccessText(QLabel* label, const QString& text);
