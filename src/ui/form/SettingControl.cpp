/*
 * By default the button is refused, leaving the caller to place it.
 */
#include "ui/form/SettingControl.h"

bool SettingControl::placeHelpButton(InfoButton*) {
    return false;
}
