#pragma once

#include <QList>
#include <QString>
#include <SDL.h>
#include <utility>

// A game controller's USB ids tell SDL its make, and so the labels on its buttons: Xbox
// 0x045e, PlayStation 0x054c, Nintendo 0x057e. Zero ids make a pad of no known make.
struct PadUsbIds {
    Uint16 vendor = 0;
    Uint16 product = 0;
};

// A controller made of SDL's virtual joysticks, so that controller tests need no hardware. SDL's
// joystick subsystem must be running (a PadService that has polled once starts it) and must
// outlive the pad. As a game controller SDL maps it by itself: button i is SDL's game-controller
// button i, axis i its axis i.
class VirtualPad {
public:
    enum class Kind { GameController, PlainJoystick };
    explicit VirtualPad(const char* name, bool canRumble = true, Kind kind = Kind::GameController,
                        PadUsbIds usbIds = {});
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool isAttached() const { return joystick != nullptr; }
    SDL_JoystickID instanceId() const;
    // The joystick's GUID as mapping files write it, without the checksum of its name.
    QString mappingGuid() const;

    void setButton(SDL_GameControllerButton button, bool down);
    // Sticks from -1 to 1; triggers from 0 at rest to 1 pulled fully.
    void setStick(SDL_GameControllerAxis axis, double position);
    void setTrigger(SDL_GameControllerAxis axis, double travel);
    void detach();

    // Every rumble SDL asked of the pad: low and high frequency motor strengths.
    QList<std::pair<quint16, quint16>> rumbleRequests;

private:
    static int SDLCALL recordRumble(void* userdata, Uint16 low, Uint16 high);

    SDL_Joystick* joystick = nullptr;
};
