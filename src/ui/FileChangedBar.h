#pragma once

#include <QFrame>

class QLabel;

// The bar above the pages that says another program changed the file while the player has
// changes of their own in the window, with the two ways on: take the file as it is now, or
// keep the window's settings (a later save still asks before it overwrites).
class FileChangedBar : public QFrame {
    Q_OBJECT

public:
    explicit FileChangedBar(QWidget* parent = nullptr);

    // Shows the bar about the file at `path`.
    void showFor(const QString& path);

signals:
    // Keep Mine only hides the bar.
    void reloadRequested();

private:
    QLabel* message = nullptr;
};
