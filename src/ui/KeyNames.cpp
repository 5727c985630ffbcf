#include "ui/KeyNames.h"

#include <QList>

namespace {

struct KeyName {
    int qtKey;
    QString name;
};

// Keys whose SDL name is plain ASCII text beside their Qt code, in the order searched.
struct NamedKey {
    Qt::Key qtKey;
    const char* name;
};

constexpr NamedKey editingAndNavigationKeys[] = {
    {Qt::Key_Return, "Return"},
    // The main block's Enter is the same SDL key as Return; the keypad's has its own name.
    {Qt::Key_Enter, "Return"},
    {Qt::Key_Escape, "Escape"},
    {Qt::Key_Backspace, "Backspace"},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Space, "Space"},
    {Qt::Key_Left, "Left"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_Insert, "Insert"},
    {Qt::Key_Delete, "Delete"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_CapsLock, "CapsLock"},
    {Qt::Key_Print, "PrintScreen"},
    {Qt::Key_ScrollLock, "ScrollLock"},
    {Qt::Key_Pause, "Pause"},
};

constexpr NamedKey punctuationKeys[] = {
    {Qt::Key_Minus, "-"},        {Qt::Key_Equal, "="},      {Qt::Key_BracketLeft, "["},
    {Qt::Key_BracketRight, "]"}, {Qt::Key_Backslash, "\\"}, {Qt::Key_Semicolon, ";"},
    {Qt::Key_Apostrophe, "'"},   {Qt::Key_Comma, ","},      {Qt::Key_Period, "."},
    {Qt::Key_Slash, "/"},        {Qt::Key_QuoteLeft, "`"},
};

// SDL names the modifiers although a press of one alone is never taken as a binding.
constexpr const char* modifierNames[] = {"Left Shift", "Right Shift", "Left Ctrl",
                                         "Right Ctrl", "Left Alt",    "Right Alt"};

// In SDL's order, which is also the order of the known names.
constexpr NamedKey keypadSymbolKeys[] = {
    {Qt::Key_Period, "Keypad ."},   {Qt::Key_Plus, "Keypad +"},  {Qt::Key_Minus, "Keypad -"},
    {Qt::Key_Asterisk, "Keypad *"}, {Qt::Key_Slash, "Keypad /"},
};

const QString keypadEnterName = QStringLiteral("Keypad Enter");

QString keypadDigitName(int digit) {
    return QStringLiteral("Keypad %1").arg(digit);
}

void appendNamedKeys(QList<KeyName>& table, const auto& keys) {
    for (const NamedKey& key : keys)
        table.append({key.qtKey, QString::fromLatin1(key.name)});
}

// Letters and digits carry their own character as their Qt code, and SDL names them by it.
void appendCharacterRange(QList<KeyName>& table, Qt::Key first, Qt::Key last) {
    for (int key = first; key <= last; ++key)
        table.append({key, QString(QChar(key))});
}

QList<KeyName> buildKeyTable() {
    QList<KeyName> table;
    appendCharacterRange(table, Qt::Key_A, Qt::Key_Z);
    appendCharacterRange(table, Qt::Key_0, Qt::Key_9);
    appendNamedKeys(table, editingAndNavigationKeys);
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key)
        table.append({key, QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1)});
    appendNamedKeys(table, punctuationKeys);
    return table;
}

// The main block's keys, searched front to back.
const QList<KeyName>& keyTable() {
    static const QList<KeyName> table = buildKeyTable();
    return table;
}

QStringList buildKnownNames() {
    QStringList names;
    for (const KeyName& key : keyTable()) {
        if (!names.contains(key.name))
            names.append(key.name);
    }
    for (const char* name : modifierNames)
        names.append(QString::fromLatin1(name));
    for (int digit = 0; digit <= Qt::Key_9 - Qt::Key_0; ++digit)
        names.append(keypadDigitName(digit));
    names.append(keypadEnterName);
    for (const NamedKey& key : keypadSymbolKeys)
        names.append(QString::fromLatin1(key.name));
    return names;
}

// With the keypad modifier only the keypad's own keys have names. Keypad keys that Qt
// reports as navigation keys (Num Lock off) are not the keys SDL would name, so they have
// none rather than a wrong one.
QString keypadName(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypadDigitName(qtKey - Qt::Key_0);
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        return keypadEnterName;
    for (const NamedKey& key : keypadSymbolKeys) {
        if (key.qtKey == qtKey)
            return QString::fromLatin1(key.name);
    }
    return {};
}

} // namespace

QString scancodeNameForKey(int qtKey, bool keypad) {
    if (keypad)
        return keypadName(qtKey);
    for (const KeyName& key : keyTable()) {
        if (key.qtKey == qtKey)
            return key.name;
    }
    return {};
}

const QStringList& knownScancodeNames() {
    static const QStringList names = buildKnownNames();
    return names;
}

bool isKnownScancodeName(const QString& name) {
    return knownScancodeNames().contains(name, Qt::CaseSensitive);
}
