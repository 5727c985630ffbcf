#include "input/KeyboardLayout.h"
#include "input/NativeScancodes.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMetaObject>
// The XKB protocol header names a member `explicit`, which C++ reserves; it is renamed for the
// header's sake, which Clang would otherwise warn about.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace {

// Dead keys type nothing themselves; the player reads the accent printed on the key.
struct DeadKey {
    xkb_keysym_t keysym;
    char32_t accent;
};
constexpr DeadKey deadKeys[] = {
    {XKB_KEY_dead_grave, U'`'},   {XKB_KEY_dead_acute, U'´'},     {XKB_KEY_dead_circumflex, U'^'},
    {XKB_KEY_dead_tilde, U'~'},   {XKB_KEY_dead_diaeresis, U'¨'}, {XKB_KEY_dead_abovering, U'°'},
    {XKB_KEY_dead_cedilla, U'¸'},
};

char32_t characterOfKeysym(xkb_keysym_t keysym) {
    for (const DeadKey& dead : deadKeys)
        if (dead.keysym == keysym)
            return dead.accent;
    return xkb_keysym_to_utf32(keysym);
}

// The start of every XKB event: the extension's event code and which XKB event it is.
struct XkbEventHead {
    quint8 responseType;
    quint8 xkbType;
};

} // namespace

// The keymap is read from the server through Qt's own connection when first asked for, and
// read again after the server announces a new keymap or the player switches groups (the
// layouts of a multi-layout set-up). Qt 6 tells its widgets nothing of either, so the
// server's XKB notices are watched here.
struct KeyboardLayout::Platform : QAbstractNativeEventFilter {
    explicit Platform(KeyboardLayout& owner) : owner(owner) {
        // Qt answers for its X11 interface on any platform, with no connection elsewhere.
        if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return;
        quint8 firstError = 0;
        if (!xkb_x11_setup_xkb_extension(
                connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &firstEvent, &firstError)) {
            connection = nullptr;
            return;
        }
        deviceId = xkb_x11_get_core_keyboard_device_id(connection);
        context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~Platform() override {
        dropKeymap();
        if (context)
            xkb_context_unref(context);
    }

    bool usable() const { return connection && context && deviceId >= 0; }

    bool readKeymap() {
        if (state)
            return true;
        if (!usable())
            return false;
        keymap = xkb_x11_keymap_new_from_device(context, connection, deviceId,
                                                XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (keymap)
            state = xkb_x11_state_new_from_device(keymap, connection, deviceId);
        if (!state)
            dropKeymap();
        return state != nullptr;
    }

    void dropKeymap() {
        if (state)
            xkb_state_unref(state);
        if (keymap)
            xkb_keymap_unref(keymap);
        state = nullptr;
        keymap = nullptr;
    }

    QString typedCharacter(SDL_Scancode scancode) {
        const xkb_keycode_t keycode = xkbKeycodeOfScancode(scancode);
        if (keycode == 0 || !readKeymap())
            return {};
        const xkb_layout_index_t group = xkb_state_key_get_layout(state, keycode);
        const xkb_keysym_t* keysyms = nullptr;
        if (group == XKB_LAYOUT_INVALID ||
            xkb_keymap_key_get_syms_by_level(keymap, keycode, group, 0, &keysyms) < 1)
            return {};
        const char32_t character = characterOfKeysym(keysyms[0]);
        return character == 0 ? QString() : QString::fromUcs4(&character, 1);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* head = static_cast<const XkbEventHead*>(message);
        if ((head->responseType & 0x7f) != firstEvent)
            return false;
        switch (head->xkbType) {
        case XCB_XKB_NEW_KEYBOARD_NOTIFY:
        case XCB_XKB_MAP_NOTIFY:
            announceChange();
            break;
        case XCB_XKB_STATE_NOTIFY:
            if (static_cast<const xcb_xkb_state_notify_event_t*>(message)->changed &
                XCB_XKB_STATE_PART_GROUP_STATE)
                announceChange();
            break;
        default:
            break;
        }
        return false;
    }

    // A new keymap comes in several notices; the first drops the old one, and the signal goes
    // out once, after Qt has handled them all.
    void announceChange() {
        dropKeymap();
        if (changePending)
            return;
        changePending = true;
        QMetaObject::invokeMethod(
            &owner,
            [this] {
                changePending = false;
                emit owner.changed();
            },
            Qt::QueuedConnection);
    }

    KeyboardLayout& owner;
    xcb_connection_t* connection = nullptr;
    xkb_context* context = nullptr;
    xkb_keymap* keymap = nullptr;
    xkb_state* state = nullptr;
    qint32 deviceId = -1;
    quint8 firstEvent = 0;
    bool changePending = false;
};

KeyboardLayout::KeyboardLayout() : platform(std::make_unique<Platform>(*this)) {}

KeyboardLayout::~KeyboardLayout() = default;

bool KeyboardLayout::hasKeymap() const {
    return platform->usable();
}

QString KeyboardLayout::typedCharacter(int scancode) {
    return platform->typedCharacter(SDL_Scancode(scancode));
}
