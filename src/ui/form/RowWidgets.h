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
// The style sheet that writes a widget's text in `colour`.
QString colourStyle(QLatin1String colour);

// A smaller, quieter wrapped label for the explanations under and between rows.
QLabel* makeNote(const QString& text);

// A note for a row laid out for more lines than its text takes: it keeps to the top of the
// row, next to the control it explains, rather than floating in the middle.
QLabel* makeTopNote(const QString& text);

// Lays out two controls side by side in `container`, which becomes one form field.
void pairWidgets(QWidget* container, QWidget* first, QWidget* second);

// A control with its help button right after it, rather than at the far edge of the row. The
// width to spare goes to a control that asks for width (a path), else after the button; or
// always after the button. `rowEnd`, when given, follows the help button a little apart.
enum class SpareWidth { ToExpandingControl, AfterButton };
QWidget* withHelpButton(QWidget* control, QWidget* helpButton,
                        SpareWidth spare = SpareWidth::ToExpandingControl,
                        QWidget* rowEnd = nullptr);

// The macOS style draws a check box's focus ring outside its box; keep what follows clear of it.
int checkBoxGap(const QWidget* widget);

// A drop-down item whose data in this role is true belongs at the end of its list, and a
// value from the file is added before it.
constexpr int staysLastRole = Qt::UserRole + 1;

// Selects the item whose data is `text`. A value the list does not offer is added as
// "%1 (from the file)", before the items that stay last, so that it is shown and written back
// exactly as the file had it.
void selectChoiceValue(QComboBox* combo, const QString& text);

// The data of a drop-down's "Custom…" item, which hands the value over to the control beside it.
// A control character cannot come from a file, so reading it back always means that.
extern const QString customChoiceValue;
bool isCustomChoice(const QComboBox* combo);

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
