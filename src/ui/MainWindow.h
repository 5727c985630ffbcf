#pragma once

#include "ui/WindowPages.h"
#include "ui/form/SettingsSession.h"

#include <QMainWindow>

class FileChangedBar;
class PadNavigator;
class QPushButton;
class QTabWidget;
class StatusText;
class WindowFitting;

// The editor's only window: the pages of setting rows over one pelltide.ini, the bottom
// buttons, the status line and the questions they lead to, and Play. The pages register their
// rows with the window's session, which loads and saves the file.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The player's own window builds the pages it does not open on after its first frame,
    // when its size is known without them.
    explicit MainWindow(WindowPages::Building building = WindowPages::Building::allAtOnce,
                        QWidget* parent = nullptr);

    // The file and its rows, for the diagnostic modes and tests.
    SettingsSession& session() { return settings; }

    // Frame
    void restoreWindowGeometry();
    // The player's window is driven by pad too; the diagnostic modes' windows leave the pads
    // alone.
    void enablePadNavigation();
    void setStatus(const QString& text);
    // A window the player uses asks about unsaved changes before it closes; one that a
    // diagnostic mode drives never does.
    void setAskBeforeClosing(bool on) { askBeforeClosing = on; }
    int resizeCount() const { return resizes; }

    // Loads `path` into the rows and says on the status line what was found there; false when
    // the file is there but could not be read.
    bool loadFile(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onRevert();
    void onResetAll();
    void onPlay();

private:
    void showDirty(bool dirty);
    // Another program changed the file: taken as it is when the window holds no changes of
    // the player's, else offered in a bar.
    void followChangeOnDisk();
    // The Save button's work; false when nothing was written.
    bool save();
    // The one way the window writes the file. Asks first when another program changed it since
    // it was read (Reload loads it again), when it could not be read, and before writing it in
    // place because its folder takes no new file; a failure is reported under `failureTitle`,
    // `failureText` taking the system's words. False when nothing was written.
    bool saveFile(const QString& failureTitle, const QString& failureText);
    // Whether the window may close: true unless the player has unsaved changes and keeps the
    // window open, or the save they asked for did not happen.
    bool mayClose();

    // Launching the game
    void updatePlayButton();

    // Declared first: the pages register with it as they are built.
    SettingsSession settings;
    FileChangedBar* changedBar = nullptr;
    WindowPages* pages = nullptr;
    QTabWidget* tabs = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* playButton = nullptr;
    StatusText* statusLabel = nullptr;
    WindowFitting* fitting = nullptr;
    PadNavigator* padNavigator = nullptr;
    bool geometryRestored = false;
    bool askBeforeClosing = true;
    int resizes = 0;
};
