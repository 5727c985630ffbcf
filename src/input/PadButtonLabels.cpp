/*
 * Turns an SDL button name into the text a player finds printed on their own pad. A controller
 * type is first reduced to a pad family, and that family then picks one column of a table of
 * per-family labels. Buttons that read alike on all pads sit in a second, simpler table, which is
 * searched only when the first has no match. Both tables hold untranslated source text, and
 * translation happens at each lookup, so there is no state to keep or refresh.
 */
#include "input/PadButtonLabels.h"

#include <QCoreApplication>
#include <SDL.h>

namespace {

// Must stay equal to the context literal in the QT_TRANSLATE_NOOP entries below. Qt finds a
// translation by context and source text together, so a mismatch would leave the labels in their
// source language.
constexpr const char* labelContext = "PadButtonLabels";

// One row for a button whose label depends on the family. The table fills rows by position, so
// reordering these members would silently swap labels between families.
struct ButtonLabels {
    // The lookup key, never shown from here; the other members are translation sources.
    const char* sdlName;
    const char* generic;
    const char* xbox;
    const char* playStation;
    const char* nintendo;
};

// Nintendo prints A on the right face button and B on the bottom one, the other way round
// from Xbox, and likewise X on top and Y on the left; the labels follow the print, not SDL.
constexpr ButtonLabels labelTable[] = {
    {"a", QT_TRANSLATE_NOOP("PadButtonLabels", "A (bottom)"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "A"), QT_TRANSLATE_NOOP("PadButtonLabels", "Cross"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "B")},
    {"b", QT_TRANSLATE_NOOP("PadButtonLabels", "B (right)"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "B"), QT_TRANSLATE_NOOP("PadButtonLabels", "Circle"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "A")},
    {"x", QT_TRANSLATE_NOOP("PadButtonLabels", "X (left)"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "X"), QT_TRANSLATE_NOOP("PadButtonLabels", "Square"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "Y")},
    {"y", QT_TRANSLATE_NOOP("PadButtonLabels", "Y (top)"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "Y"), QT_TRANSLATE_NOOP("PadButtonLabels", "Triangle"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "X")},
    {"back", QT_TRANSLATE_NOOP("PadButtonLabels", "Back"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "View"), QT_TRANSLATE_NOOP("PadButtonLabels", "Share"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "Minus")},
    {"guide", QT_TRANSLATE_NOOP("PadButtonLabels", "Guide"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "Xbox"), QT_TRANSLATE_NOOP("PadButtonLabels", "PS"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "Home")},
    {"start", QT_TRANSLATE_NOOP("PadButtonLabels", "Start"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "Menu"), QT_TRANSLATE_NOOP("PadButtonLabels", "Options"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "Plus")},
    {"leftstick", QT_TRANSLATE_NOOP("PadButtonLabels", "Left stick (press)"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "LS"), QT_TRANSLATE_NOOP("PadButtonLabels", "L3"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "Left stick (press)")},
    {"rightstick", QT_TRANSLATE_NOOP("PadButtonLabels", "Right stick (press)"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "RS"), QT_TRANSLATE_NOOP("PadButtonLabels", "R3"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "Right stick (press)")},
    {"leftshoulder", QT_TRANSLATE_NOOP("PadButtonLabels", "Left shoulder"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "LB"), QT_TRANSLATE_NOOP("PadButtonLabels", "L1"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "L")},
    {"rightshoulder", QT_TRANSLATE_NOOP("PadButtonLabels", "Right shoulder"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "RB"), QT_TRANSLATE_NOOP("PadButtonLabels", "R1"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "R")},
    {"lefttrigger", QT_TRANSLATE_NOOP("PadButtonLabels", "Left trigger"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "LT"), QT_TRANSLATE_NOOP("PadButtonLabels", "L2"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "ZL")},
    {"righttrigger", QT_TRANSLATE_NOOP("PadButtonLabels", "Right trigger"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "RT"), QT_TRANSLATE_NOOP("PadButtonLabels", "R2"),
     QT_TRANSLATE_NOOP("PadButtonLabels", "ZR")},
};

// A row for a button with one label for all families, which spares repeating the same text four
// times.
struct SharedLabel {
    const char* sdlName;
    const char* label;
};

// The D-pad and the rarer buttons read the same on every pad.
constexpr SharedLabel sharedLabels[] = {
    {"dpup", QT_TRANSLATE_NOOP("PadButtonLabels", "D-pad up")},
    {"dpdown", QT_TRANSLATE_NOOP("PadButtonLabels", "D-pad down")},
    {"dpleft", QT_TRANSLATE_NOOP("PadButtonLabels", "D-pad left")},
    {"dpright", QT_TRANSLATE_NOOP("PadButtonLabels", "D-pad right")},
    {"misc1", QT_TRANSLATE_NOOP("PadButtonLabels", "Extra button")},
    {"paddle1", QT_TRANSLATE_NOOP("PadButtonLabels", "Paddle 1")},
    {"paddle2", QT_TRANSLATE_NOOP("PadButtonLabels", "Paddle 2")},
    {"paddle3", QT_TRANSLATE_NOOP("PadButtonLabels", "Paddle 3")},
    {"paddle4", QT_TRANSLATE_NOOP("PadButtonLabels", "Paddle 4")},
    {"touchpad", QT_TRANSLATE_NOOP("PadButtonLabels", "Touchpad")},
};

// Picks the column for a family and returns it still untranslated; padButtonLabel translates it.
const char* familyLabel(const ButtonLabels& labels, PadFamily family) {
    switch (family) {
    case PadFamily::Xbox:
        return labels.xbox;
    case PadFamily::PlayStation:
        return labels.playStation;
    case PadFamily::Nintendo:
        return labels.nintendo;
    // Leaves the switch for the shared return below, which also covers a value outside the
    // enumerators. Without a default label, compilers can warn when a new family is not handled
    // here.
    case PadFamily::Generic:
        break;
    }
    return labels.generic;
}

} // namespace

// Takes a plain int and casts it to SDL's enum for the switch.
PadFamily padFamilyForControllerType(int sdlControllerType) {
    switch (static_cast<SDL_GameControllerType>(sdlControllerType)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return PadFamily::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return PadFamily::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        return PadFamily::Nintendo;
    // Types not listed above, including SDL's unknown type, get the descriptive generic labels.
    default:
        return PadFamily::Generic;
    }
}

// For example, "a" gives "B" for the Nintendo family and "Cross" for PlayStation, while "dpup"
// gives "D-pad up" whatever the family, each before translation.
QString padButtonLabel(PadFamily family, const QString& sdlName) {
    for (const ButtonLabels& labels : labelTable) {
        // The match is exact and case-sensitive, so "A" would not find the row for "a".
        if (sdlName == QLatin1String(labels.sdlName))
            return QCoreApplication::translate(labelContext, familyLabel(labels, family));
    }
    for (const SharedLabel& shared : sharedLabels) {
        if (sdlName == QLatin1String(shared.sdlName))
            return QCoreApplication::translate(labelContext, shared.label);
    }
    // A name in neither table comes back unchanged and untranslated, so a button without a row
    // still shows something recognisable.
    return sdlName;
}
