#pragma once

#include "ui/MainWindow.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

struct Binding;

// A real window over INI files written into a temporary folder, for the page tests.
class WindowScene {
public:
    bool isValid() const { return folder.isValid(); }
    // Writes `bytes` as `name` in the folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    // Writes pelltide.ini and loads it into the window.
    void load(const QByteArray& bytes);
    // Saves the window into another file of the folder and returns what was written.
    QByteArray saved();

    // Shows the window with the Controls tab and its page named `pageName` ("keyboardPage",
    // "controllerPage") in front; returns the page, or null when there is no such page.
    QWidget* showControlsPage(const QString& pageName);

    MainWindow window;

private:
    QTemporaryDir folder;
};

// Where a group box titled `title` sits in the grid of `page`, as "row 1, column 0"; empty
// when there is no such box in a grid.
QString gridPlaceOf(QWidget* page, const QString& title);

// "[input]" and then the lines.
QByteArray inputSection(const QByteArray& lines);

// The English name a binding's control carries for assistive tools: "D-pad, Up".
QString englishBindingName(const Binding& binding);

// The first widget of type W under `parent` with the accessible name `name`, or null.
template <typename W> W* namedWidget(QWidget* parent, const QString& name) {
    for (W* widget : parent->findChildren<W*>()) {
        if (widget->accessibleName() == name)
            return widget;
    }
    return nullptr;
}
