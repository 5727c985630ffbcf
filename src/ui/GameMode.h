#pragma once

// Steam's Game Mode, and the Steam Deck where it is the usual way in: gamescope shows one
// window at a time, scaled into the screen with black bars unless it fills the screen, and the
// desktop's file picker never appears there.

// Recognised by the session gamescope sets (XDG_CURRENT_DESKTOP), by Steam's SteamDeck=1, or
// by the machine being a Steam Deck.
bool isGameMode();

// Qt's own file dialogs, which appear under gamescope and which the pad can drive, and text
// no smaller than Valve asks for on the Deck's 1280x800 screen. Call before any window is built.
void applyGameModeLook();
