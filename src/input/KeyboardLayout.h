#pragma once

#include <QObject>
#include <QString>
#include <memory>

// The layout of the player's keyboard as the windowing system has it: what each key types.
// Read from the keymap Qt's own key events come from, the X server's XKB keymap on X11 and the
// GUI thread's keyboard layout on Windows. Other platforms (offscreen, Wayland, macOS) give no
// keymap here. One per process: the program uses instance(), made at the first call.
class KeyboardLayout : public QObject {
    Q_OBJECT

public:
    KeyboardLayout();
    ~KeyboardLayout() override;
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

    static KeyboardLayout& instance();

    // Whether the keymap can be read at all on this platform.
    bool hasKeymap() const;

    // The character the key at SDL scancode `scancode` types with no modifier held on the current
    // layout, or for a dead key the accent it puts on the next letter; empty when the key types no
    // visible character or there is no keymap.
    QString typedCharacter(int scancode);

signals:
    // The player switched layouts, or the keymap changed under the program.
    void changed();

private:
    struct Platform;
    std::unique_ptr<Platform> platform;
};
