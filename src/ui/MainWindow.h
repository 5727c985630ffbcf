#pragma once

#include "settings/IniDocument.h"
#include "ui/form/PageHost.h"
#include "ui/form/SettingRow.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <optional>

class GamePage;
class InfoButton;
class KeyboardPage;
class QLabel;
class QPushButton;
class QTabWidget;

// The editor's only window: the pages of setting rows over one pelltide.ini, the bottom
// buttons, and the status line. It owns the file and the rows that load and save it; the pages
// build their controls and register them here.
class MainWindow : public QMainWindow, private PageHost {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Frame
    void restoreWindowGeometry();
    void markDirty() override;
    void setDirty(bool on);
    void setStatus(const QString& text);
    // A window the player uses asks about unsaved changes before it closes; one that a
    // diagnostic mode drives never does.
    void setAskBeforeClosing(bool on) { askBeforeClosing = on; }
    int resizeCount() const { return resizes; }

    // Loading and saving
    void loadFile(const QString& path);
    bool saveTo(const QString& path, QString* error);

    // Rows, reached by key in any spelling (for the diagnostic modes and tests)
    bool setControlValue(const QString& key, const QString& value) override;
    QString controlValue(const QString& key) const;
    bool showHelpFor(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onSave();
    void onRevert();
    void onResetAll();
    void onPlay();

private:
    // What the pages register and read.
    void registerRow(SettingRow row, InfoButton* helpButton) override;
    const IniDocument& document() const override { return ini; }

    // Loading and saving
    void refreshControls();
    void refreshAfterWrites();
    void applyControls();
    // Whether the file may be written: asks when another program changed it since it was
    // read. False when the player chose to reload or cancel.
    bool confirmOverwriteIfChanged();
    bool saveDocument(QString* error);
    // The Save button's work; false when nothing was written.
    bool save();
    // Whether the window may close: true unless the player has unsaved changes and keeps the
    // window open, or the save they asked for did not happen.
    bool mayClose();

    // Fitting the screen
    void fitHeightToContent();
    QRect availableArea() const;
    // The window system's frame around the window: known once shown, estimated before.
    QMargins frameAllowance() const;
    void refitToFrame();

    // Launching the game
    void updatePlayButton();

    IniDocument ini;
    QString iniPath;
    // The file's bytes when it was last read or written; none when it did not exist then.
    std::optional<QByteArray> fileOnDisk;
    bool dirty = false;
    QList<SettingRow> rows;
    QHash<QString, qsizetype> rowIndex;
    QHash<QString, InfoButton*> infoButtons;

    QTabWidget* tabs = nullptr;
    KeyboardPage* keyboardPage = nullptr;
    GamePage* gamePage = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* playButton = nullptr;
    QLabel* statusLabel = nullptr;
    QString statusText;
    bool geometryRestored = false;
    bool sizeFromSettings = false;
    QMargins fittedFrame;
    bool askBeforeClosing = true;
    bool fitting = false;
    int resizes = 0;
};
