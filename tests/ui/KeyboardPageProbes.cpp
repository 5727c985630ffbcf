/*
 * Reads conflict marks off a page by comparing whole style sheet strings, so any change to the
 * page's styles must be repeated in these constants. markedKeys() asks captureButtonFor() about
 * each schema binding and skips those without a button.
 */
#include "ui/KeyboardPageProbes.h"

#include "settings/Schema.h"
#include "ui/WindowScene.h"
#include "ui/form/KeyCaptureButton.h"

#include <QLabel>

namespace {

const QString warningStyle = QStringLiteral("color: #d64545;");

} // namespace

KeyCaptureButton* captureButtonFor(QWidget* page, const QString& key) {
    return page->findChild<KeyCaptureButton*>(key);
}

QLabel* duplicateWarningLabel(QWidget* page) {
    QLabel* label = page->findChild<QLabel*>(QStringLiteral("duplicateWarning"));
    // A label with any other style counts as no warning.
    return label && label->styleSheet() == warningStyle ? label : nullptr;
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
