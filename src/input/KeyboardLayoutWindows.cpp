#include "input/KeyboardLayout.h"
#include "input/NativeScancodes.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMetaObject>
#include <iterator>
#include <windows.h>

namespace {

// ToUnicodeEx leaves the keyboard state alone with this flag (Windows 10 1607 and later), so
// asking about a dead key does not put its accent on the player's next letter.
constexpr UINT keepKeyboardState = 0x4;

} // namespace

// The layout is the GUI thread's, asked afresh each time; Windows tells the thread's windows
// when the player switches it, which Qt 6 passes on to nobody, so its notice is watched here.
struct KeyboardLayout::Platform : QAbstractNativeEventFilter {
    explicit Platform(KeyboardLayout& owner) : owner(owner) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "windows_generic_MSG" &&
            static_cast<const MSG*>(message)->message == WM_INPUTLANGCHANGE)
            QMetaObject::invokeMethod(
                &owner, [this] { emit owner.changed(); }, Qt::QueuedConnection);
        return false;
    }

    KeyboardLayout& owner;
};

KeyboardLayout::KeyboardLayout() : platform(std::make_unique<Platform>(*this)) {}

KeyboardLayout::~KeyboardLayout() = default;

bool KeyboardLayout::hasKeymap() const {
    return true;
}

QString KeyboardLayout::typedCharacter(int scancode) {
    const quint32 code = windowsScanCodeOfScancode(SDL_Scancode(scancode));
    if (code == 0)
        return {};
    const HKL layout = GetKeyboardLayout(0);
    const UINT scanCode = (code & 0xff) | (code & 0x100 ? 0xe000 : 0);
    const UINT virtualKey = MapVirtualKeyExW(scanCode, MAPVK_VSC_TO_VK_EX, layout);
    if (virtualKey == 0)
        return {};
    const BYTE noModifiers[256] = {};
    wchar_t typed[8] = {};
    const int count = ToUnicodeEx(virtualKey, scanCode, noModifiers, typed, int(std::size(typed)),
                                  keepKeyboardState, layout);
    // A dead key answers -1 with its accent as the text.
    if (count == 0 || typed[0] < L' ')
        return {};
    return QString(QChar(typed[0]));
}
