#include "ui/GameTabWidgets.h"

#include "settings/Schema.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>

namespace {

QWidget* found(QWidget* widget, const char* what) {
    if (!widget)
        qFatal("the Game tab has no %s", what);
    return widget;
}

// The widget in the form row below the one holding `widget`.
QWidget* fieldBelow(QWidget* widget) {
    QWidget* page = gameTabPage(*qobject_cast<MainWindow*>(widget->window()));
    auto* form = qobject_cast<QFormLayout*>(page->layout());
    for (QWidget* field = widget; field; field = field->parentWidget()) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(field, &row, &role);
        if (row >= 0) {
            QLayoutItem* item = form->itemAt(row + 1, QFormLayout::FieldRole);
            return item ? item->widget() : nullptr;
        }
    }
    return nullptr;
}

} // namespace

QWidget* gameTabPage(MainWindow& window) {
    auto* tabs = window.findChild<QTabWidget*>();
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (tabs->tabText(i) == QLatin1String("Game"))
            return qobject_cast<QScrollArea*>(tabs->widget(i))->widget();
    }
    qFatal("the window has no Game tab");
}

QLineEdit* dataLineEdit(MainWindow& window) {
    for (QLineEdit* edit : gameTabPage(window)->findChildren<QLineEdit*>()) {
        if (edit->placeholderText() == QLatin1String("Found automatically"))
            return edit;
    }
    qFatal("the Game tab has no data row");
}

QLabel* dataStatusLabel(MainWindow& window) {
    return static_cast<QLabel*>(
        found(qobject_cast<QLabel*>(fieldBelow(dataLineEdit(window))), "status line"));
}

QPushButton* extractButtonOf(MainWindow& window) {
    return static_cast<QPushButton*>(found(
        gameTabPage(window)->findChild<QPushButton*>(QStringLiteral("extractFiles")), "button"));
}

QWidget* extractRowOf(MainWindow& window) {
    return extractButtonOf(window)->parentWidget();
}

QPushButton* pageButton(MainWindow& window, const QString& text) {
    for (QPushButton* button : gameTabPage(window)->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    qFatal("the Game tab has no button %s", qPrintable(text));
}

QComboBox* languageComboOf(MainWindow& window) {
    for (QComboBox* combo : gameTabPage(window)->findChildren<QComboBox*>()) {
        if (combo->findData(QStringLiteral("japanese")) >= 0)
            return combo;
    }
    qFatal("the Game tab has no language row");
}

QLabel* languageNoteOf(MainWindow& window) {
    return static_cast<QLabel*>(
        found(qobject_cast<QLabel*>(fieldBelow(languageComboOf(window))), "language note"));
}

QCheckBox* checkBoxOf(MainWindow& window, const QString& key) {
    const QString text = findSetting(key).checkText;
    for (QCheckBox* check : gameTabPage(window)->findChildren<QCheckBox*>()) {
        if (check->text() == text)
            return check;
    }
    qFatal("the Game tab has no check box for %s", qPrintable(key));
}

QPushButton* openFolderButtonOf(MainWindow& window, const QString& key) {
    // The check box sits in the left part of its row; the button is beside that part.
    QWidget* row = checkBoxOf(window, key)->parentWidget()->parentWidget();
    return static_cast<QPushButton*>(found(row->findChild<QPushButton*>(), "Open Folder"));
}

QLabel* texturePacksNoteOf(MainWindow& window) {
    return static_cast<QLabel*>(found(
        gameTabPage(window)->findChild<QLabel*>(QStringLiteral("texturePacks")), "pack list"));
}

QComboBox* texturePackComboOf(MainWindow& window) {
    return static_cast<QComboBox*>(
        found(texturePacksNoteOf(window)->parentWidget()->findChild<QComboBox*>(), "pack choice"));
}

QString colourOf(const QLabel* label) {
    static const QRegularExpression colour(QStringLiteral("color:\\s*(#[0-9a-fA-F]{6})"));
    return colour.match(label->styleSheet()).captured(1);
}
