#pragma once

#include "ui/form/SettingControl.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;

// The packs found on disk, as the texture-pack row shows them.
struct PackList {
    QStringList lines;            // one per pack and folder it is in, with its count
    QMap<QString, int> choosable; // packs the game can be told to load alone, by name
};

// texture_pack: the installed packs as a note, or, when there is a choice to make, a
// drop-down. The value is kept as text, so a pack that is not installed stays chosen.
class TexturePackChoice : public SettingControl {
    Q_DECLARE_TR_FUNCTIONS(TexturePackChoice)

public:
    // `findPacks` looks at the disk; it is called only by refresh(), as pack folders can hold
    // tens of thousands of files.
    explicit TexturePackChoice(std::function<PackList()> findPacks);

    QString value() const override { return chosen; }
    void setValue(const QString& text) override;
    // Beside the drop-down.
    bool placeHelpButton(InfoButton* button) override;

    // Looks for packs again and shows what is there.
    void refresh();
    // Greyed out while the Packs switch is off.
    void setPacksOn(bool on);

    // "NAME: N textures", as the note and the drop-down list packs.
    static QString packText(const QString& name, int count);

private:
    // The last scan, with the chosen pack.
    void show();

    std::function<PackList()> findPacks;
    PackList found;
    QLabel* note;
    QComboBox* combo;
    QWidget* choiceRow = nullptr;
    QString chosen;
};
