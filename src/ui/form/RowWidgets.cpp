/*
 * Builds the pieces that form rows are made of and keeps no state between calls. Widgets and
 * layouts made here start without a parent, so whoever receives one must put it in a window's
 * layout, which then owns it. The row layouts share one spacing and ask for the extra check box
 * gap while they are built, so a later change of style does not move rows already laid out.
 */
#include "ui/form/RowWidgets.h"

#include "settings/Schema.h"
#include "ui/form/QuietText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {

// Notes are drawn at 11/13 of the body text size.
constexpr int noteSizeNumerator = 11;
constexpr int noteSizeDenominator = 13;

constexpr int pairSpacing = 6;
// Added to the pair spacing before what ends a row, so that it does not read as the help
// button's.
constexpr int rowEndGap = 6;
constexpr int macCheckBoxGap = 4;

constexpr int gridTopMargin = 4;
constexpr int gridHorizontalSpacing = 20;
constexpr int gridVerticalSpacing = 12;
constexpr int groupFormHorizontalSpacing = 8;
constexpr int groupFormVerticalSpacing = 6;

} // namespace

// Ends in a semicolon, as in "color: #d64545;", so further properties can be appended.
QString colourStyle(QLatin1String colour) {
    return QStringLiteral("color: %1;").arg(colour);
}

const QString customChoiceValue = QStringLiteral("\u0001custom");

// A drop-down with nothing selected has no data, which reads as an empty string and so is not
// custom.
bool isCustomChoice(const QComboBox* combo) {
    return combo->currentData().toString() == customChoiceValue;
}

QLabel* makeNote(const QString& text) {
    auto* note = new QLabel(text);
    note->setWordWrap(true);
    note->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    QFont font = note->font();
    // A font set in pixels reports a point size of -1, so it is scaled in pixels instead.
    // Multiplying first matters there, as the division is whole: 16 pixels become 176 / 13 = 13,
    // while 11 / 13 alone would be 0.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * noteSizeNumerator / noteSizeDenominator);
    else
        font.setPixelSize(font.pixelSize() * noteSizeNumerator / noteSizeDenominator);
    note->setFont(font);
    QPalette palette = note->palette();
    // Each group's colour is mixed from that group's own text before it is overwritten, so no
    // group is faded twice.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, quietTextColour(palette, group));
    note->setPalette(palette);
    return note;
}

QLabel* makeTopNote(const QString& text) {
    QLabel* note = makeNote(text);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return note;
}

void pairWidgets(QWidget* container, QWidget* first, QWidget* second) {
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(pairSpacing);
    layout->addWidget(first);
    // Comes on top of the layout's own spacing: 6 + 4 = 10 pixels after a macOS check box, 6 after
    // other controls.
    layout->addSpacing(checkBoxGap(first));
    layout->addWidget(second);
}

QWidget* withHelpButton(QWidget* control, QWidget* helpButton, SpareWidth spare, QWidget* rowEnd) {
    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(pairSpacing);
    layout->addWidget(control);
    layout->addSpacing(checkBoxGap(control));
    layout->addWidget(helpButton, 0, Qt::AlignVCenter);
    if (rowEnd) {
        layout->addSpacing(rowEndGap);
        layout->addWidget(rowEnd);
    }
    // True for policies such as Expanding, false for Preferred or Fixed. Without the stretch
    // below, a control that does not expand would share the spare width with the button and the
    // two could drift apart.
    const bool controlExpands = control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
    if (spare == SpareWidth::AfterButton || !controlExpands)
        layout->addStretch();
    return container;
}

int checkBoxGap(const QWidget* widget) {
    const bool macStyle =
        QApplication::style()->name().compare(QLatin1String("macos"), Qt::CaseInsensitive) == 0;
    return macStyle && qobject_cast<const QCheckBox*>(widget) ? macCheckBoxGap : 0;
}

void selectChoiceValue(QComboBox* combo, const QString& text) {
    // A value that differs from an item only in case counts as not offered, so it keeps its own
    // spelling.
    int index = combo->findData(text, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // Steps back over the items that stay last: with four items and only the fourth marked,
        // index goes from 4 to 3 and the new one lands before it. An added item stays in the list,
        // so selecting the same value again finds it.
        index = combo->count();
        while (index > 0 && combo->itemData(index - 1, staysLastRole).toBool())
            --index;
        combo->insertItem(
            index, QCoreApplication::translate("RowWidgets", "%1 (from the file)").arg(text), text);
    }
    combo->setCurrentIndex(index);
}

QGridLayout* makeGroupGrid(const QList<GroupPlace>& groups,
                           QHash<QString, QFormLayout*>& formsByGroup) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, gridTopMargin, 0, 0);
    grid->setHorizontalSpacing(gridHorizontalSpacing);
    grid->setVerticalSpacing(gridVerticalSpacing);
    for (const GroupPlace& group : groups) {
        auto* box = new QGroupBox(groupTitle(group.name));
        auto* form = new QFormLayout(box);
        form->setHorizontalSpacing(groupFormHorizontalSpacing);
        form->setVerticalSpacing(groupFormVerticalSpacing);
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Keyed by the untranslated name, not the title shown. A name given twice would leave only
        // the later form reachable. Entries already in the hash are not cleared.
        formsByGroup.insert(group.name, form);
        grid->addWidget(box, group.row, group.column);
    }
    return grid;
}

// Replaces the label's whole style sheet, so a verdict shown earlier leaves no colour behind, and
// neither does other styling set that way.
void showErrorText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setStyleSheet(colourStyle(errorColour));
}

void showSuccessText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setStyleSheet(colourStyle(successColour));
}
