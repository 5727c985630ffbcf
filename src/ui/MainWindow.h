#pragma once

#include "settings/IniDocument.h"
#include "ui/SettingRow.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <optional>

class InfoButton;
class KeyCaptureButton;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class SettingsPage;
class SettingsTabs;
struct Binding;
struct Setting;

// The editor's only window: the pages of setting rows over one pelltide.ini, the bottom
// buttons, and the status line.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Frame
    void restoreWindowGeometry();
    void markDirty();
    void setDirty(bool on);
    void setStatus(const QString& text);
    void fitHeightToContent();
    int resizeCount() const { return resizes; }

    // Loading and saving
    void loadFile(const QString& path);
    bool saveTo(const QString& path, QString* error);

    // Rows, reached by key in any spelling (for the diagnostic modes and tests)
    bool setControlValue(const QString& key, const QString& value);
    QString controlValue(const QString& key) const;
    bool showHelpFor(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onSave();
    void onRevert();
    void onResetAll();
    void onPlay();

private:
    // Rows
    void bindRow(const Setting& setting, std::function<QString()> read,
                 std::function<void(const QString&)> write);
    InfoButton* makeInfoButton(const Setting& setting);
    void addSwitch(SettingsPage* page, const Setting& setting);
    QComboBox* addChoice(SettingsPage* page, const Setting& setting);
    void addSlider(SettingsPage* page, const Setting& setting, double min, double max, int scale,
                   const QString& suffix);

    // Loading and saving
    void refreshControls();
    void applyControls();
    // Whether the file may be written: asks when another program changed it since it was
    // read. False when the player chose to reload or cancel.
    bool confirmOverwriteIfChanged();
    bool saveDocument(QString* error);

    // Display tab
    QWidget* buildDisplayTab();
    void addResolutionRow(SettingsPage* page, const Setting& setting);
    void addFrameRateRow(SettingsPage* page, const Setting& setting);
    void addAspectRow(SettingsPage* page, const Setting& setting);

    // Audio tab and Advanced section
    QWidget* buildAudioTab();
    QWidget* buildAdvancedSection();
    void refreshAdvancedTable();
    void applyAdvancedTable();
    void addAdvancedRow();

    // Controls tab
    QWidget* buildKeyboardPage();
    void addKeyBindingRow(QFormLayout* group, const Binding& binding);
    void resetKeyboard();
    void checkDuplicateBindings();
    QWidget* buildGamepadPage();
    void addPadBindingRow(QFormLayout* group, const Binding& binding);
    void resetController();

    // Game tab
    QWidget* buildGameTab();

    // Launching the game
    void updatePlayButton();

    IniDocument document;
    QString iniPath;
    // The file's bytes when it was last read or written; none when it did not exist then.
    std::optional<QByteArray> fileOnDisk;
    bool dirty = false;
    QList<SettingRow> rows;
    QHash<QString, qsizetype> rowIndex;
    QHash<QString, InfoButton*> infoButtons;
    SettingsTabs* tabs = nullptr;
    QTableWidget* advancedTable = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* playButton = nullptr;
    QLabel* statusLabel = nullptr;
    QString statusText;
    bool loading = false;
    bool geometryRestored = false;
    bool fitting = false;
    int resizes = 0;

    // Controls tab
    QList<KeyCaptureButton*> captureButtons; // one per keyboard binding, in the schema's order
    QLabel* conflictLabel = nullptr;         // names the keys used twice; empty when none
};
