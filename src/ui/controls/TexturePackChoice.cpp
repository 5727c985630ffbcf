/*
 * Shows the result of the last disk scan either as a note or as a drop-down, with the chosen name
 * held apart from both. refresh() replaces the scan and setValue() the name, and both then call
 * show(), which rebuilds the row from the two. A pick in the drop-down updates the name and emits
 * valueChanged(), while a load emits nothing.
 */
#include "ui/controls/TexturePackChoice.h"

#include "ui/form/InfoButton.h"
#include "ui/form/RowWidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

TexturePackChoice::TexturePackChoice(std::function<PackList()> findPacks)
    : findPacks(std::move(findPacks)), note(makeNote(QString())), combo(new QComboBox) {
    note->setObjectName(QStringLiteral("texturePacks"));
    note->setTextFormat(Qt::PlainText);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    combo->setObjectName(QStringLiteral("texturePackChoice"));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
        chosen = combo->currentData().toString();
        emit valueChanged();
    });
}

// The row's layout and choiceRow are made here and not in the constructor. choiceRow is null until
// then, so this has to run before the first setValue(), refresh() or setPacksOn().
bool TexturePackChoice::placeHelpButton(InfoButton* button) {
    choiceRow = withHelpButton(combo, button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(note);
    layout->addWidget(choiceRow);
    return true;
}

void TexturePackChoice::setValue(const QString& text) {
    chosen = text.trimmed();
    show();
}

QString TexturePackChoice::packText(const QString& name, int count) {
    if (count == 1)
        return tr("%1: 1 texture").arg(name);
    // Both places are filled in one call, so a pack name that itself contains %2 is left as it is.
    return tr("%1: %2 textures").arg(name, QLocale().toString(count));
}

void TexturePackChoice::refresh() {
    found = findPacks();
    show();
}

void TexturePackChoice::setPacksOn(bool on) {
    note->setEnabled(on);
    choiceRow->setEnabled(on);
}

void TexturePackChoice::show() {
    const PackList& packs = found;
    note->setText(
        packs.lines.isEmpty()
            ? tr("No packs yet. Each pack goes in a folder of its own in the textures folder.")
            : packs.lines.join(QLatin1Char('\n')));

    // A single pack with nothing chosen leaves nothing to decide, so the note is shown. Once a
    // name is chosen the drop-down appears even with one pack or none, so that the player can go
    // back to all packs.
    const bool choose = packs.choosable.size() > 1 || !chosen.isEmpty();
    choiceRow->setVisible(choose);
    note->setVisible(!choose);
    if (choose) {
        // Filling the list is no choice of the player's.
        const QSignalBlocker quiet(combo);
        // With signals on, clear() would run the handler above and empty the chosen name before it
        // is looked up below.
        combo->clear();
        combo->addItem(tr("All packs"), QString());
        for (auto pack = packs.choosable.cbegin(); pack != packs.choosable.cend(); ++pack)
            combo->addItem(packText(pack.key(), pack.value()), pack.key());
        // A chosen pack that the scan did not find gets an item of its own. Otherwise the list
        // would show All packs while value() still returned the name.
        if (!chosen.isEmpty() && !packs.choosable.contains(chosen))
            combo->addItem(tr("%1 (not found)").arg(chosen), chosen);
        const int index =
            combo->findData(chosen, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A search that finds nothing gives -1, which becomes 0, the item for all packs.
        combo->setCurrentIndex(std::max(index, 0));
    }
}
