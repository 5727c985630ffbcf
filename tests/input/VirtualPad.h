#pragma once

#include <QList>
#include <QString>
#include <SDL.h>
#include <utility>

// A controller made of SDL's virtual joysticks, so that controller tests need no hardware. SDL's
// joystick subsystem must be running (a PadService that has polled once starts it) and must
// outlive the pad. As a game controller SDL maps it by itself: button i is SDL's game-controller
// button i, axis i its axis i.
class VirtualPad {
public:
    enum class Kind { GameController, PlainJoystick };

    // A USB vendor and product id make SDL take the pad for that make's controller, whose
    // SDL_GameControllerType it then reports; none makes a pad of no known make.
    struct Make {
        Uint16 vendorId;
        Uint16 productId;
    };

    explicit VirtualPad(const char* name, bool canRumble = true, Kind kind = Kind::GameController,
                        Make make = {0, 0});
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
