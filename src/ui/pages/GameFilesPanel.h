#pragma once

#include "disc/DiscImage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <functional>
#include <optional>

class DataPathControl;
class ExtractionFlow;
class QLabel;
class QPushButton;
class QWidget;
class SettingBinder;
class SettingsPage;

// The Game tab's game files: the data row, a status line that says in plain words whether the
// game can start with what it names, and, for a usable disc image, the offer to extract it.
class GameFilesPanel : public QObject {
    Q_DECLARE_TR_FUNCTIONS(GameFilesPanel)

public:
    // Adds its rows to `page`. `gameFound` hears the game ID of the data the game will use
    // (empty when there is none) whenever the status is worked out.
    GameFilesPanel(SettingBinder& binder, SettingsPage& page,
                   std::function<void(const QString& gameId)> gameFound);

    void updateStatus();
    // Shown until the first file is loaded, so the window is sized with room for it.
    void showExtractRow();
    // Stops a running extraction and waits for it, so the window can go.
    void cancelExtraction();

private:
    QWidget* makeExtractRow();
    void showBesideGameStatus();
    void extract();
    const DiscInfo& inspect(const QString& image);

    DataPathControl* dataPath;
    QLabel* status;
    QWidget* extractRow = nullptr;
    QPushButton* extractButton = nullptr;
    ExtractionFlow* extraction;
    // The usable image the extract row offers: the one chosen, or the one beside the game
    // when the row is empty.
    QString imageToExtract;
    std::function<void(const QString& gameId)> gameFound;

    // The last inspection, reused until control returns to the event loop: loading a file
    // changes the data row and then refreshes the page, and both ask about the same image.
    struct Inspection {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        DiscInfo info;
    };
    std::optional<Inspection> lastInspection;
};
