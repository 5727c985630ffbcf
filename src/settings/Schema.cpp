/*
 * Builds the catalogue of settings and bindings, keeps one copy for the whole process and answers
 * lookups from it. buildSchema fills the lists first, then indexes them by canonical key; the
 * getters and both lookups go through schema(), so whichever runs first triggers the build.
 */
#include "settings/Schema.h"

#include "settings/CanonicalKey.h"
#include "settings/SchemaBuilders.h"

namespace {

SettingsSchema buildSchema() {
    SettingsSchema built;
    built.display = buildDisplaySettings();
    built.audio = buildAudioSettings();
    built.game = buildGameSettings();
    built.input = buildInputSettings();
    built.keyboardBindings = buildKeyboardBindings();
    built.controllerBindings = buildControllerBindings();

    for (const QList<Setting>* list : {&built.display, &built.audio, &built.game, &built.input}) {
        for (const Setting& setting : *list)
            built.index.insert(canonicalKey(setting.key), setting);
    }
    // Bindings are indexed as settings too, so findSetting("key_a") finds one. They go in last: if
    // a binding and a setting shared a canonical key, lookups would give the binding.
    for (const QList<Binding>* list : {&built.keyboardBindings, &built.controllerBindings}) {
        for (const Binding& binding : *list)
            built.index.insert(canonicalKey(binding.key), binding.asSetting());
    }
    return built;
}

// A function-local static is built once even if two threads race for it.
SettingsSchema& processSchema() {
    static SettingsSchema instance = buildSchema();
    return instance;
}

} // namespace

const SettingsSchema& schema() {
    return processSchema();
}

// The new catalogue is complete before the old one is overwritten. If nothing has used the schema
// yet, this call builds it twice: once for the assignment, once to initialise the static.
void rebuildSchema() {
    processSchema() = buildSchema();
}

const QList<Setting>& displaySettings() {
    return schema().display;
}

const QList<Setting>& audioSettings() {
    return schema().audio;
}

const QList<Setting>& gameSettings() {
    return schema().game;
}

const QList<Setting>& inputSettings() {
    return schema().input;
}

const QList<Binding>& keyboardBindings() {
    return schema().keyboardBindings;
}

const QList<Binding>& controllerBindings() {
    return schema().controllerBindings;
}

const Setting& findSetting(const QString& key) {
    // Static, so that the reference returned for a miss outlives the call.
    static const Setting unknown;
    const auto& index = schema().index;
    const auto found = index.constFind(canonicalKey(key));
    return found == index.constEnd() ? unknown : *found;
}

bool isKnownSetting(const QString& key) {
    return schema().index.contains(canonicalKey(key));
}
