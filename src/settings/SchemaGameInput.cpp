/*
 * Lists the game and input settings in the same form as the display and audio ones, one helper
 * call per entry. The game list gathers several ini sections, while the input list keeps to one,
 * which it shares with the key and pad bindings. Labels, help and choice names are translated as
 * the lists are built; the docs stay in English. Entries carry no validation of their own: ranges,
 * units and special values are described only in their texts, so a change to what a key accepts
 * has to be made in the wording as well.
 */
#include "settings/SchemaBuilders.h"

// The section argument says where a key belongs in the ini file, and it differs within this list:
// "paths" for the first five entries, then "game", "discord" and "debug". Give a new entry its own
// section rather than copying its neighbour's. The keys share one index with all the other
// settings and bindings, whatever their section, so a key has to be unique across the whole
// catalogue and not just within its section.
QList<Setting> buildGameSettings() {
    // A switch here may hold more than "0" and "1". The docs also allow a folder name for
    // textures, a path for texture_dump and `menu` for overlay, so code that handles these must
    // not assume that any other text means off. The textures default is empty rather than "1":
    // unset, packs load from the two standard folders, and only "0" turns them off. For language,
    // the empty default is itself a listed choice, the disc's own language, so it has a label like
    // the others.
    return {
        plainSetting("data", "paths", Schema::tr("Game disc"), "",
                     Schema::tr("Your own copy of the game: a disc image, or a folder extracted "
                                "from one. Leave it empty to use whichever is beside the game."),
                     "Where the game data is: either the `files` folder of an extracted disc, "
                     "or a disc image."),
        switchSetting("textures", "paths", Schema::tr("Packs"), Schema::tr("Use texture packs"), "",
                      Schema::tr("Replacement textures, including packs made for Dolphin."),
                      "Texture packs load from mods/textures/ beside the game and "
                      "mods/textures/ in the user folder. A folder named here loads too and "
                      "wins over both; 0 turns texture packs off."),
        plainSetting("texture_pack", "paths", Schema::tr("Pack"), "",
                     Schema::tr("Loads one pack when the textures folders hold several."),
                     "One pack out of the textures folders, by its folder name. Unset loads "
                     "every pack."),
        switchSetting("texture_dump", "paths", Schema::tr("Pack making"),
                      Schema::tr("Save the game's textures as it loads them"), "0",
                      Schema::tr("Saves each texture as a picture. An edited copy that keeps "
                                 "its file name and proportions replaces the original when put "
                                 "in a pack."),
                      "Save each texture the game loads as a PNG named for a texture pack, in a "
                      "folder per disc file. 1 saves to texture_dumps/ in the user folder; a "
                      "path saves there."),
        choiceSetting("language", "paths", Schema::tr("Language"), "",
                      Schema::tr("The language of menus and on-screen text. The American "
                                 "release is English only, and Japanese needs the Japanese "
                                 "release."),
                      "Menu language: english, german, french, spanish or italian, and japanese "
                      "on the Japanese disc. Unset keeps the disc's own language. The American "
                      "disc ignores this.",
                      {{"", Schema::tr("Disc default")},
                       {"english", Schema::tr("English")},
                       {"german", Schema::tr("German")},
                       {"french", Schema::tr("French")},
                       {"spanish", Schema::tr("Spanish")},
                       {"italian", Schema::tr("Italian")},
                       {"japanese", Schema::tr("Japanese")}}),
        switchSetting("unlock_all", "game", Schema::tr("Extras"),
                      Schema::tr("Unlock every stadium, team and cup"), "0",
                      Schema::tr("Makes every stadium, team and cup mode available without "
                                 "earning them first."),
                      "Every stadium, team and cup mode available."),
        switchSetting("discord", "discord", Schema::tr("Discord (Rich Presence)"),
                      Schema::tr("Show what you're playing on Discord"), "0",
                      Schema::tr("Your Discord profile shows the mode, the captains and the "
                                 "score while you play. Discord has to be open on this "
                                 "computer."),
                      "Your Discord status while the game runs: in the menus, or a match's "
                      "mode, cup round, stadium, captains, score and time left. Off by default; "
                      "1 turns it on while Discord's desktop app runs."),
        switchSetting("overlay", "debug", Schema::tr("Debug mode"),
                      Schema::tr("Show the debug menu"), "0",
                      Schema::tr("The developer menu: frame timings, cheats, camera and render "
                                 "controls. F1 opens and closes it."),
                      "The debug overlay and menu. `menu` opens the menu straight away, `1` "
                      "draws only the compact heads-up form."),
    };
}

// The input docs keep the game's own line breaks; the help turns single ones into spaces.
QList<Setting> buildInputSettings() {
    // Units differ between neighbours: pad_deadzone and pad_trigger_threshold are fractions of
    // full travel, so 0.24 is 24% and 0.95 is 95%, while pad_rumble_strength is a percentage, so
    // half strength is 50 and not 0.5. The automatic choice of button_prompts is the word "auto",
    // unlike language, where it is the empty text. In the docs a "\n" stands in place of the space
    // between two words, so dropping one without putting a space there would run the words
    // together. Names starting with "pad_" are also used by the controller bindings, so check both
    // before adding one.
    return {
        switchSetting("keyboard", "input", Schema::tr("Keyboard"),
                      Schema::tr("Play with the keyboard"), "1",
                      Schema::tr("Installs the keyboard as a controller. Turn it off to free "
                                 "the keys if you only play on a pad."),
                      "0 disables the keyboard pad. The keys below are then not installed at "
                      "all,\nfor a machine that plays with a pad and wants them back."),
        choiceSetting("button_prompts", "input", Schema::tr("Button prompts"), "auto",
                      Schema::tr("Show the controls bound on the active device, or choose a "
                                 "controller style."),
                      "Button art: auto follows the last input device; a named family "
                      "overrides the art.",
                      {{"auto", Schema::tr("Automatic")},
                       {"gamecube", Schema::tr("GameCube")},
                       {"xbox", Schema::tr("Xbox")},
                       {"playstation", Schema::tr("PlayStation")},
                       {"nintendo", Schema::tr("Nintendo")},
                       {"steamdeck", Schema::tr("Steam Deck")},
                       {"generic", Schema::tr("Generic")},
                       {"keyboard", Schema::tr("Keyboard")}}),
        switchSetting("pad_swap_sticks", "input", Schema::tr("Sticks"),
                      Schema::tr("Swap the two sticks"), "0",
                      Schema::tr("Move with the right stick and aim with the left."),
                      "1 swaps the left and right sticks, so the right stick moves the player "
                      "and\nthe left one aims. The GameCube's own layout is the other way "
                      "round."),
        plainSetting("pad_deadzone", "input", Schema::tr("Stick dead zone"), "0.24",
                     Schema::tr("How far a stick must travel before input registers. Raise it "
                                "if a worn stick drifts at rest."),
                     "How far a stick has to move before the game sees it, as a fraction of "
                     "full\ntravel. Raise it on a worn pad that drifts; lower it for finer "
                     "control."),
        plainSetting("pad_trigger_threshold", "input", Schema::tr("Trigger point"), "0.95",
                     Schema::tr("How far a trigger must travel to register as a press."),
                     "How far a trigger has to be pulled to count as a press, as a fraction "
                     "of\nfull travel. The console's L and R had a physical click near the "
                     "bottom;\nthis is where that click goes."),
        switchSetting("pad_rumble", "input", Schema::tr("Rumble"),
                      Schema::tr("Vibrate the controller"), "1",
                      Schema::tr("Force feedback on tackles, saves and goals."),
                      "1 enables force feedback. The game has its own rumble option too, and "
                      "the\nshipped `no_pad_rumble` config key turns it off independently of "
                      "both."),
        plainSetting("pad_rumble_strength", "input", Schema::tr("Rumble strength"), "100",
                     Schema::tr("Force feedback intensity, from a faint buzz to the full "
                                "motor."),
                     "Rumble strength as a percentage. 100 is what the console asked for."),
    };
}
