#pragma once

#include "settings/Setting.h"

// The catalogue of every setting and binding the editor shows. It is built on first use and
// its texts are translated while it is built, so the entry point rebuilds it once after
// installing the interface language. References stay valid until the next rebuildSchema().
const SettingsSchema& schema();
void rebuildSchema();

const QList<Setting>& displaySettings();
const QList<Setting>& audioSettings();
const QList<Setting>& gameSettings();
const QList<Setting>& inputSettings();
const QList<Binding>& keyboardBindings();
const QList<Binding>& controllerBindings();

// Any spelling of a key works (RES_SCALE, " PELLTIDE_res_scale "). An unknown key gives a
// shared empty Setting.
const Setting& findSetting(const QString& key);
bool isKnownSetting(const QString& key);

// The translated heading of a binding group; any other text comes back unchanged.
QString groupTitle(const QString& group);
// The translated "Up", "Down", "Left" or "Right"; button names such as "A" stay as they are.
QString directionLabel(const QString& label);
