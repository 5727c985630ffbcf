#pragma once

#include <QString>

// The families of controllers whose face buttons are printed differently. SDL names buttons by
// position (its "a" is the bottom face button on every pad), so what a player reads on the
// button depends on who made the pad.
enum class PadFamily { Generic, Xbox, PlayStation, Nintendo };

// The family of an SDL_GameControllerType, passed as its number since SDL stays out of the
// input layer's headers. Types without a family of their own, a virtual pad among them, are
// Generic.
PadFamily padFamilyForControllerType(int sdlControllerType);

// What the player reads on the button or trigger SDL names `sdlName` ("a", "leftshoulder",
// "righttrigger", …) on a pad of the family, translated: "A" on an Xbox pad, "Cross" on a
// PlayStation pad, "B" on a Nintendo pad, "A (bottom)" on any other. SDL's name for a name
// the table does not know.
QString padButtonLabel(PadFamily family, const QString& sdlName);
