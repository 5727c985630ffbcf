/*
 * Looks up widgets by object name below the page called "gamePage", so a widget of the same name
 * elsewhere in the window is not picked up. The lookups go through named(), which ends the test
 * program when nothing fits; those that search further inside the widget it returns can still give
 * null.
 */
#include "ui/GameTabWidgets.h"

#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The widget of type T named `name` on the Game tab; the test stops when there is none.
template <typename T> T* named(MainWindow& window, const QString& name) {
    // Type and name must both match: a widget of another type under this name counts as missing.
    T* widget = gameTabPage(window)->findChild<T*>(name);
    if (!widget)
        qFatal("the Game tab has no %s", qPrintable(name));
    return widget;
}

} // namespace

QWidget* gameTabPage(MainWindow& window) {
    auto* page = window.findChild<QWidget*>(QStringLiteral("gamePage"));
    if (!page)
        qFatal("the window has no Game tab");
    return page;
}

QLineEdit* dataLineEdit(MainWindow& window) {
    // The name belongs to the enclosing widget, so the line edit inside it is found by type alone.
    return named<QWidget>(window, QStringLiteral("data"))->findChild<QLineEdit*>();
}

QLabel* dataStatusLabel(MainWindow& window) {
    return named<QLabel>(window, QStringLiteral("dataStatus"));
}

QPushButton* extractButtonOf(MainWindow& window) {
    return named<QPushButton>(window, QStringLiteral("extractFiles"));
}

QWidget* extractRowOf(MainWindow& window) {
    return named<QWidget>(window, QStringLiteral("extractRow"));
}

QPushButton* pageButton(MainWindow& window, const QString& name) {
    return named<QPushButton>(window, name);
}

QComboBox* languageComboOf(MainWindow& window) {
    return named<QComboBox>(window, QStringLiteral("language"));
}

QLabel* languageNoteOf(MainWindow& window) {
    return named<QLabel>(window, QStringLiteral("languageNote"));
}

QCheckBox* checkBoxOf(MainWindow& window, const QString& key) {
    // A plain switch is its own control; a folder switch holds its check box.
    QWidget* control = named<QWidget>(window, key);
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return check;
    return control->findChild<QCheckBox*>();
}

QPushButton* openFolderButtonOf(MainWindow& window, const QString& key) {
    // The search starts at the key's own widget, because the name "openFolder" does not say which
    // switch the button belongs to.
    return named<QWidget>(window, key)->findChild<QPushButton*>(QStringLiteral("openFolder"));
}

QLabel* texturePacksNoteOf(MainWindow& window) {
    return named<QLabel>(window, QStringLiteral("texturePacks"));
}

QComboBox* texturePackComboOf(MainWindow& window) {
    return named<QComboBox>(window, QStringLiteral("texturePackChoice"));
}

QString colourOf(const QLabel* label) {
    // Only six-digit hex colours match: "color: #d64545;" gives "#d64545", while a named colour
    // gives an empty string.
    static const QRegularExpression colour(QStringLiteral("color:\\s*(#[0-9a-fA-F]{6})"));
    return colour.match(label->styleSheet()).captured(1);
}
