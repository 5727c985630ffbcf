/*
 * Lists the display and audio settings as data, each built by the helper that suits its shape:
 * plain for a free value, switch for an on/off box, choice for a fixed set. Schema::tr runs while
 * a list is being built, so labels, help and choice names take the language installed at that
 * moment. The last text of the common fields, the doc, is a bare literal and stays in English.
 * Both functions return fresh lists, which the schema then stores and indexes by key.
 */
#include "settings/SchemaBuilders.h"

// An empty default means the key is unset, which is not the same as "0". For fullscreen, "" leaves
// the decision to the game, "1" forces fullscreen and "0" forces a window. Each choice setting
// here has a default that is also one of its listed values, such as "16" for aniso or "" for
// backend; keep that so when changing either, or the default has no label to go with it.
QList<Setting> buildDisplaySettings() {
    // res_scale, fps_limit and aspect are plain because their values cannot be listed: aspect
    // alone takes any W:H or a decimal. A res_scale is a multiple of 448 rows, so 2 means 896
    // rows, and 800 rows gives 800 / 448 = 1.786. The order of choices does not mark the default:
    // vsync lists "1" first although its default is "0".
    return {
        plainSetting("res_scale", "display", Schema::tr("Render resolution"), "",
                     Schema::tr("The resolution the game renders at, independent of your window "
                                "size. Higher is sharper and costs graphics performance."),
                     "Internal render resolution, as a multiple of the console's 448 rows. "
                     "Unset, it follows the window; on a Steam Deck it is the panel's 800 rows "
                     "(1.786) even when docked."),
        choiceSetting("msaa", "display", Schema::tr("Anti-aliasing"), "1",
                      Schema::tr("Multisampling, which smooths the stepped edges on "
                                 "high-contrast lines like the goal net. Costs some graphics "
                                 "performance."),
                      "Multisampling. Init-time only. 1 is the default and 4 is the only other "
                      "value worth setting.",
                      {{"1", Schema::tr("Off")}, {"4", Schema::tr("On (4x)")}}),
        choiceSetting("aniso", "display", Schema::tr("Texture filtering"), "16",
                      Schema::tr("Anisotropic filtering, which keeps textures sharp at grazing "
                                 "angles, so the far half of the pitch keeps its grain. Nearly "
                                 "free."),
                      "Anisotropic texture filtering: 1, 2, 4, 8 or 16.",
                      {{"1", Schema::tr("Off (as the console)")},
                       {"2", Schema::tr("2x")},
                       {"4", Schema::tr("4x")},
                       {"8", Schema::tr("8x")},
                       {"16", Schema::tr("16x")}}),
        plainSetting("fps_limit", "display", Schema::tr("Frame rate limit"), "",
                     Schema::tr("Caps the frame rate. Lower it to reduce heat, fan noise and "
                                "power draw on a laptop."),
                     "Frame rate cap in Hz, or 0 for unlimited."),
        choiceSetting(
            "vsync", "display", Schema::tr("Vertical sync"), "0",
            Schema::tr("Synchronises each frame with your display's refresh, so the "
                       "image cannot tear into two mismatched halves as the camera "
                       "pans."),
            "1 waits for each refresh of your display and gives the steadiest "
            "picture. 0 makes the controls more responsive and keeps the frame rate "
            "up when your graphics card struggles. Where your system supports it, 0 "
            "still avoids tearing.",
            {{"1", Schema::tr("On (steadiest)")}, {"0", Schema::tr("Relaxed (more responsive)")}}),
        plainSetting("aspect", "display", Schema::tr("Aspect ratio"), "",
                     Schema::tr("The aspect ratio the game renders for. Leave it following the "
                                "window unless the image looks stretched."),
                     "Aspect ratio: auto, 16:9, 4:3, 21:9, any W:H, or a decimal."),
        choiceSetting("backend", "display", Schema::tr("Graphics API"), "",
                      Schema::tr("Which graphics API the game renders through. Automatic picks "
                                 "the right one for your system; change it only to work around "
                                 "a driver problem."),
                      "Graphics backend: auto, d3d12, vulkan, metal, opengl, opengles.",
                      {{"", Schema::tr("Automatic (recommended)")},
                       {"d3d12", Schema::tr("Direct3D 12")},
                       {"vulkan", Schema::tr("Vulkan")},
                       {"metal", Schema::tr("Metal")},
                       {"opengl", Schema::tr("OpenGL")},
                       {"opengles", Schema::tr("OpenGL ES")}}),
        choiceSetting("fullscreen", "display", Schema::tr("Fullscreen"), "",
                      Schema::tr("Whether the game starts fullscreen. F11 toggles it at any "
                                 "time, so this only sets the initial state."),
                      "1 opens fullscreen and 0 a window. Unset, it is fullscreen under Steam's "
                      "Game Mode (gamescope), which scales a window into the screen with black "
                      "bars, and a window everywhere else.",
                      {{"", Schema::tr("Automatic (fullscreen in Steam's Game Mode)")},
                       {"1", Schema::tr("On")},
                       {"0", Schema::tr("Off")}}),
        switchSetting("pause_on_focus_lost", "display", Schema::tr("Pause"),
                      Schema::tr("Pause when you click away from the game"), "0",
                      Schema::tr("Suspends the game when the window loses focus, rather than "
                                 "letting it run in the background."),
                      "Stop the game when its window loses focus. 0 by default and "
                      "deliberately: the attract mode and the demo match are worth leaving to "
                      "run, and a benchmark that stopped would report nothing."),
    };
}

// Both entries are switches with a textual default, "1" for on and "0" for off. The first tr text
// is the label and the second the wording of the check box, so swapping them compiles but puts the
// sentence where the short name belongs. The key "audio" happens to equal its section name; the
// two are separate arguments, and log_audio shows the usual case.
QList<Setting> buildAudioSettings() {
    // Adjacent literals are joined with nothing between them, so each piece carries its own space
    // at the break. The joined text inside tr is also what translations are looked up by:
    // rewording it, even by one space, leaves the entry in English until the translation files are
    // updated.
    return {
        switchSetting("audio", "audio", Schema::tr("Sound"),
                      Schema::tr("Play music and sound effects"), "1",
                      Schema::tr("Music and sound effects. On by default."),
                      "Sound: music, effects, the stadium reverb and the movies' own tracks."),
        switchSetting("log_audio", "audio", Schema::tr("Diagnostics"),
                      Schema::tr("Write a sound report when the game quits"), "0",
                      Schema::tr("Writes a diagnostic report on the mixer when the game exits, "
                                 "to attach to a bug report."),
                      "Report at exit: ticks rendered, underruns, and whether any non-silent "
                      "sample was produced; plus the mixer's state every two seconds."),
    };
}
