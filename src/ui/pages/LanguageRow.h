#pragma once

#include <QCoreApplication>
#include <QObject>

class QComboBox;
class QLabel;
class SettingBinder;
class SettingsPage;

// The language row and the note under it. Only the European and Japanese discs read the
// setting, and only the Japanese one has Japanese text, so what can be chosen follows the
// release the game will use.
class LanguageRow : public QObject {
    Q_DECLARE_TR_FUNCTIONS(LanguageRow)

public:
    LanguageRow(SettingBinder& binder, SettingsPage& page);

    // For the release of `gameId`; an empty ID means the release is not known.
    void showRelease(const QString& gameId);

private:
    QComboBox* languageCombo;
    QLabel* note;
};
