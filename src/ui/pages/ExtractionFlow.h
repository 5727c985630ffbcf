#pragma once

#include <QCoreApplication>
#include <QObject>
#include <atomic>
#include <functional>

class QPushButton;
class QThread;
class QWidget;

// Extracting a disc image from the window: where to, the copy on a worker thread behind a
// progress dialog the player can cancel, and what came of it. Only one runs at a time.
class ExtractionFlow : public QObject {
    Q_DECLARE_TR_FUNCTIONS(ExtractionFlow)

public:
    // Its boxes belong to the window that holds `page`.
    explicit ExtractionFlow(QWidget* page);

    // Asks, extracts and reports; returns when it is all over. `trigger` is disabled while
    // the copy runs. `useFolder` receives the folder of extracted files the game should use
    // now, either a new extraction or an earlier one of the same disc.
    void run(const QString& image, QPushButton* trigger,
             const std::function<void(const QString& filesFolder)>& useFolder);
    // Stops a running copy and waits for it; the worker writes into this object.
    void cancelAndWait();

private:
    QString chooseDestination(const QString& gameId, quint64 totalBytes,
                              const std::function<void(const QString&)>& useFolder);

    QWidget* page;
    // Set exactly while a copy runs; the worker reads `cancel` before each chunk.
    QThread* thread = nullptr;
    std::atomic<bool> cancel{false};
};
