/*
 * By default a control takes no help button and reports false.
 */
#include "ui/SettingControl.h"

bool SettingControl::placeHelpButton(InfoButton*) {
    return false;
}
