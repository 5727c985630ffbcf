#pragma once

#include "settings/IniDocument.h"
#include "ui/SettingRow.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <atomic>
#include <optional>

class InfoButton;
class KeyCaptureButton;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QThread;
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
    void changeEvent(QEvent* event) override;

private slots:
    void onSave();
    void onRevert();
    void onResetAll();
    void onPlay();
    void onChooseImage();
    void onChooseFolder();
    void onExtract();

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
    void addDataRow(SettingsPage* page, const Setting& setting);
    QWidget* makeExtractRow();
    void addOverlayRow(SettingsPage* page, const Setting& setting);
    void updateDataStatus();
    void showBesideGameStatus();
    QString chooseExtractDestination(const QString& gameId, quint64 totalBytes);
    void updateReleaseNote(const QString& gameId);
    void addTextureSection(SettingsPage* page);
    QWidget* addTexturesRow(SettingsPage* page, const Setting& setting);
    void addTexturePackRow(SettingsPage* page, const Setting& setting);
    QWidget* addTextureDumpRow(SettingsPage* page, const Setting& setting);
    void refreshTexturePacks();
    QString currentUserFolder() const;
    void openFolder(const QString& path);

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
    // Game tab
    QLineEdit* dataEdit = nullptr;
    QLabel* dataStatus = nullptr;
    QWidget* extractRow = nullptr;
    QPushButton* extractButton = nullptr;
    // Set exactly while an extraction runs; the worker reads `cancelExtract` before each chunk.
    QThread* extractThread = nullptr;
    std::atomic<bool> cancelExtract{false};
    QComboBox* languageCombo = nullptr;
    QLabel* languageNote = nullptr;
    QCheckBox* texturesCheck = nullptr;
    QString texturesValue;
    QLabel* texturePacksNote = nullptr;
    QWidget* texturePackRow = nullptr;
    QComboBox* texturePackCombo = nullptr;
    QString texturePackValue;
    bool texturePackFilling = false;
    QCheckBox* textureDumpCheck = nullptr;
    QString textureDumpValue;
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
