#include "KeyboardPageProbes.h"

#include "WindowScene.h"
#include "settings/Schema.h"
#include "ui/KeyCaptureButton.h"

#include <QLabel>

namespace {

const QString warningStyle = QStringLiteral("color: #d64545;");

} // namespace

KeyCaptureButton* captureButtonFor(QWidget* page, const QString& key) {
    for (const Binding& binding : keyboardBindings()) {
        if (binding.key == key)
            return namedWidget<KeyCaptureButton>(page, englishBindingName(binding));
    }
    return nullptr;
}

QLabel* duplicateWarningLabel(QWidget* page) {
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->styleSheet() == warningStyle)
            return label;
    }
    return nullptr;
}

QStringList markedKeys(QWidget* page) {
    QStringList keys;
    for (const Binding& binding : keyboardBindings()) {
        const KeyCaptureButton* button = captureButtonFor(page, binding.key);
        if (button && button->styleSheet() == conflictStyle)
            keys.append(binding.key);
    }
    return keys;
}
