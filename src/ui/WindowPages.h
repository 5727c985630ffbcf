#pragma once

#include <QObject>

class GamePage;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class SettingsSession;

// The window's tabs and the pages in them. The page a window opens on is built at once. The
// others are built with it, or, where the window's size is known without them (a size kept from
// the player's last session, full screen), right after the window's first frame, so that it
// appears without waiting for pages nobody sees yet. Pages are built in the order of the tabs
// either way, which is the order their rows are saved in.
class WindowPages : public QObject {
    Q_OBJECT

public:
    enum class Building { allAtOnce, hiddenAfterFirstFrame };

    // The tabs go into `window`'s layout; pages built late follow `window`'s first frame.
    WindowPages(SettingsSession& session, QWidget& window, Building building);

    QTabWidget* tabs() const { return topTabs; }
    // Null until the Game page is built.
    GamePage* gamePage() const { return game; }
    // Builds every page not built yet; at once when all are.
    void buildAll();

signals:
    // Pages were built after the file was loaded and the window shown. Their widgets joined the
    // end of the window's Tab order.
    void builtLate();

private:
    // An empty tab page that takes the page's scroll area once the page is built.
    static QVBoxLayout* addSlot(QTabWidget& tabs, const QString& title);
    void buildHidden();

    SettingsSession& session;
    QTabWidget* topTabs;
    QVBoxLayout* audioSlot;
    QVBoxLayout* keyboardSlot;
    QVBoxLayout* controllerSlot;
    QVBoxLayout* gameSlot;
    GamePage* game = nullptr;
    bool hiddenBuilt = false;
};
