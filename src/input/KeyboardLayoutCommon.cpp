#include "input/KeyboardLayout.h"

#include <QCoreApplication>
#include <QPointer>

KeyboardLayout& KeyboardLayout::instance() {
    // Owned by the application object, so it ends with it, while the windowing system it reads
    // is still there; a later application object gets a new one.
    static QPointer<KeyboardLayout> layout;
    if (!layout) {
        layout = new KeyboardLayout;
        layout->setParent(QCoreApplication::instance());
    }
    return *layout;
}
