#pragma once

// Finds the Game tab's widgets in a real window by the names the window gives them, which
// hold in every language.

#include <QString>

class MainWindow;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

QWidget* gameTabPage(MainWindow& window);
QLineEdit* dataLineEdit(MainWindow& window);
// The status line under the data row.
QLabel* dataStatusLabel(MainWindow& window);
QWidget* extractRowOf(MainWindow& window);
QPushButton* extractButtonOf(MainWindow& window);
// A button of the Game tab by its name: "chooseImage", "chooseFolder".
QPushButton* pageButton(MainWindow& window, const QString& name);
QComboBox* languageComboOf(MainWindow& window);
// The note under the language row.
QLabel* languageNoteOf(MainWindow& window);
QCheckBox* checkBoxOf(MainWindow& window, const QString& key);
// The "Open Folder" button in the row of the `textures` or `texture_dump` switch.
QPushButton* openFolderButtonOf(MainWindow& window, const QString& key);
QLabel* texturePacksNoteOf(MainWindow& window);
QComboBox* texturePackComboOf(MainWindow& window);
// The style sheet colour a status label was given: "" for none.
QString colourOf(const QLabel* label);
