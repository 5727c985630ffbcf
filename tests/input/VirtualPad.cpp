/*
 * Attaches a virtual joystick to SDL, opens it, and turns a test's positions into SDL's axis
 * values. SDL is given the object's address and calls back through it to record rumble, so the
 * object must stay in place while attached. The handle stays null if attaching or opening fails
 * and is null again after detach.
 */
#include "input/VirtualPad.h"

#include <cmath>

namespace {

// A plain joystick needs a vendor and product id: only then does SDL match a mapping by GUID.
constexpr Uint16 plainVendorId = 0x1234;
constexpr Uint16 plainProductId = 0x5678;
// Where the checksum of the name sits in a GUID's hex text.
constexpr int nameChecksumDigits = 4;
constexpr int nameChecksumDigitCount = 4;

} // namespace

VirtualPad::VirtualPad(const char* name, bool canRumble, Kind kind, PadUsbIds usbIds) {
    SDL_VirtualJoystickDesc description;
    SDL_zero(description);
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type =
        kind == Kind::GameController ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.name = name;
    // A plain joystick's ids replace whatever the caller passed.
    if (kind == Kind::PlainJoystick)
        usbIds = {plainVendorId, plainProductId};
    description.vendor_id = usbIds.vendor;
    description.product_id = usbIds.product;
    description.userdata = this;
    if (canRumble)
        description.Rumble = &VirtualPad::recordRumble;
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&description);
    if (deviceIndex >= 0)
        joystick = SDL_JoystickOpen(deviceIndex);
}

VirtualPad::~VirtualPad() {
    detach();
}

SDL_JoystickID VirtualPad::instanceId() const {
    return SDL_JoystickInstanceID(joystick);
}

QString VirtualPad::mappingGuid() const {
    char text[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), text, sizeof text);
    // Digits 4 to 7 of the 32 become zeros, so the text does not depend on the pad's name.
    return QString::fromLatin1(text).replace(nameChecksumDigits, nameChecksumDigitCount,
                                             QString(nameChecksumDigitCount, QLatin1Char('0')));
}

void VirtualPad::setButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::setStick(SDL_GameControllerAxis axis, double position) {
    SDL_JoystickSetVirtualAxis(joystick, axis,
                               Sint16(std::lround(position * SDL_JOYSTICK_AXIS_MAX)));
}

// SDL takes a virtual trigger over the whole axis range, resting at its minimum.
void VirtualPad::setTrigger(SDL_GameControllerAxis axis, double travel) {
    // The range is 65535: travel 0 gives -32768, travel 1 gives 32767, and 0.5 gives -0.5, which
    // lround takes to -1.
    const double range = double(SDL_JOYSTICK_AXIS_MAX) - SDL_JOYSTICK_AXIS_MIN;
    SDL_JoystickSetVirtualAxis(joystick, axis,
                               Sint16(std::lround(SDL_JOYSTICK_AXIS_MIN + travel * range)));
}

void VirtualPad::detach() {
    // Once the joystick subsystem has shut down the handle is no longer valid, so it must not be
    // closed here.
    if (!joystick || !SDL_WasInit(SDL_INIT_JOYSTICK))
        return;
    // Read before closing, because the handle cannot be asked afterwards.
    const SDL_JoystickID id = instanceId();
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    // Device indices shift as devices come and go, so the index is looked up again by the instance
    // id.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) {
            SDL_JoystickDetachVirtual(index);
            return;
        }
    }
}

int SDLCALL VirtualPad::recordRumble(void* userdata, Uint16 low, Uint16 high) {
    static_cast<VirtualPad*>(userdata)->rumbleRequests.append({low, high});
    return 0;
}
