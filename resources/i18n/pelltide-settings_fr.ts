<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppPaths</name>
    <message>
        <source>%1 is not executable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is a folder, not a disc image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be read past its header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a readable disc image, but of another game (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Extracting only ever writes a new folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image ends before the end of %1. It is truncated or damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image names a file &quot;%1&quot;, which cannot be written safely. No copy of this game has one; the image is damaged or has been altered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free space there: the game&apos;s files need %1 MB and the drive has %2 MB free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another extraction into %1 is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move the extracted files into %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image&apos;s header describes a program far larger than this game&apos;s. It is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Technical details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting&apos;s own documentation, as shipped with the game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In pelltide.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; As a variable: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>What this setting does</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyCaptureButton</name>
    <message>
        <source>No SDL scancode for that key. Try another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press a key…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unbound)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brindlecup (Europe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelltide (Japan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelltide (USA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything else the file says, so editing it here loses nothing. A row that is switched off in the file starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off (suggests %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music, effects and commentary volumes are the game&apos;s own settings, and live in its options screen rather than here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>controller group, then the button in it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which button on your controller each GameCube button should come from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names are SDL&apos;s, and they are positions on SDL&apos;s idea of a
controller rather than whatever your own controller prints on itself:
`a` is the bottom face button on every pad, wherever its label sits.

There is nothing here to press because Qt has no controller API. Run the
game with the pad probe switched on to see the bindings that are actually
in force, which is also the answer to &quot;what are my controls&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (from the file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticks and triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renders %1 rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not on this computer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (experimental)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution and quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (Steam Deck, 1280×800)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (follows the window)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height is exact. The width follows the aspect ratio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow my display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width : height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files… %1 of %2 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s files could not be extracted, and nothing was left behind.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s files are in:

%1

The game now uses that folder, so the image can be moved or deleted. The change is kept when you save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This disc has already been extracted to:

%1

Use that folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists, and it is not an extraction of this disc. Extracting only ever makes a new folder, so choose another place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the game&apos;s files out of the disc image into this folder?

%1

They take %2 MB. The image itself is not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to put the game&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu opens as soon as the game starts. F1 opens and closes it while you play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc Image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play straight from your disc image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a folder of files already extracted from the disc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional. The game plays from the image as it is; extracting copies its files into a folder, so the image can be put away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GameCube disc images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO or GCM image, NKit included (*.iso *.gcm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed ISO (*.ciso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolphin GCZ (*.gcz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your Pelltide disc image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder holding the game&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ %1, from a disc image (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ This is the right folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ %1, from an extracted disc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ There is no such file or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ One level too high: the files folder inside this one is the one to choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ No game files here. Look for the folder with common.ini in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ There is no game disc beside the game, and it cannot start without one. Choose your disc image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game will use %1, which is beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a binding and press the key you want. Escape cancels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bindings are stored as SDL scancode names, which are physical key
positions rather than letters. On a US or UK layout what you press is
what is stored. On AZERTY or Dvorak the position and the letter differ,
and it is the letter that gets written, Qt cannot see the position.

Keys with no name, the Command and Menu keys, media keys, and anything
your layout only produces with a modifier, are refused rather than
guessed at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click, then press the key for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used by more than one control. The game takes the first one it reads, so the others will not work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelltide Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelltide Settings (unsaved changes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (new, from %2 when you save)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (new, created when you save)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened here.

Reload it to keep what that program wrote (your changes here are dropped), or overwrite it with the settings in this window?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put every setting in this window back to the way it came?

Anything under Advanced is left alone: those are not this window&apos;s to reset. Nothing is written until you press Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and start %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the settings first: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read by the European and Japanese releases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy is the European release, so this applies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy is the Japanese release, so this applies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy is the %1 release, which has one language of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No packs yet. Each pack goes in a folder of its own in the textures folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>Face buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoulders and Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <comment>d-pad or stick direction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <comment>d-pad or stick direction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>d-pad or stick direction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>d-pad or stick direction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On (4x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off (as the console)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame rate limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronises each frame with your display&apos;s refresh, so the image cannot tear into two mismatched halves as the camera pans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On (steadiest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaxed (more responsive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct3D 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vulkan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenGL ES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause when you click away from the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspends the game when the window loses focus, rather than letting it run in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play music and sound effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music and sound effects. On by default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a sound report when the game quits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use texture packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack making</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock every stadium, team and cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes every stadium, team and cup mode available without earning them first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord (Rich Presence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show what you&apos;re playing on Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the debug menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play with the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button prompts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GameCube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PlayStation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nintendo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the two sticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move with the right stick and aim with the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far a trigger must travel to register as a press.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rumble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrate the controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force feedback on tackles, saves and goals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rumble strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force feedback intensity, from a faint buzz to the full motor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
